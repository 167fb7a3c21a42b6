#include "bridge/roomtext/RoomMessageReader.h"

#include <algorithm>

#include "bridge/roomtext/AppendedMessages.h"

namespace bridge {

// The box may give a paragraph end as one character or two: the tail is kept as the box gives the stretch of
// positions it covers, and compared with the same stretch read again.
bool RoomMessageReader::KeepTail(HistoryText& box, long length) {
  tailFrom_ = std::max(0L, length - kKeptTail);
  auto text = box.Text(tailFrom_, length);
  if (!text) return false;
  tail_ = std::move(*text);
  end_ = length;
  return true;
}

void RoomMessageReader::BeginAt(HistoryText& box, long length) {
  box_ = box.Identity();
  marks_.clear();
  if (!KeepTail(box, length)) end_ = -1;
}

void RoomMessageReader::Unclear() {
  newest_ = RoomMessage();
  newest_.serial = ++serial_;
  newest_.kind = RoomMessageKind::Unclear;
}

void RoomMessageReader::NothingNew() {
  const std::uint64_t serial = newest_.serial;
  newest_ = RoomMessage();
  newest_.serial = serial;
}

void RoomMessageReader::ReadFromNow(HistoryText* box) {
  end_ = -1;
  NothingNew();
  if (box) BeginAt(*box, box->Length());
}

void RoomMessageReader::NoteLength(HistoryText* box) {
  if (!box || end_ < 0 || box->Identity() != box_) return;
  const long length = box->Length();
  const long last = marks_.empty() ? end_ : marks_.back();
  // A shorter text was cleared or trimmed: the next read finds its place anew.
  if (length < last) marks_.clear();
  if (length <= last) return;
  marks_.push_back(length);
  if (marks_.size() > kKeptMarks) marks_.erase(marks_.begin());
}

const RoomMessage& RoomMessageReader::Read(HistoryText* box) {
  if (!box) {
    end_ = -1;
    NothingNew();
    return newest_;
  }
  const long length = box->Length();
  if (end_ < 0 || box->Identity() != box_) {
    BeginAt(*box, length);
    NothingNew();
    return newest_;
  }
  auto lostPlace = [&]() -> const RoomMessage& {
    ++placesLost_;
    BeginAt(*box, length);
    Unclear();
    return newest_;
  };
  if (length < end_ || length - end_ > kLongestStretch) return lostPlace();
  const auto text = box->Text(tailFrom_, length);
  if (!text) return newest_;
  if (!std::wstring_view(*text).starts_with(tail_)) return lostPlace();
  if (length == end_) return newest_;
  // The text before end_ stands where it stood, so the marks past it still mark where messages began.
  long from = end_;
  for (long mark : marks_)
    if (mark > from && mark < length) from = mark;
  marks_.clear();
  // Where the box gives one character a position, the text just read holds every position past the tail.
  const bool onePerPosition = static_cast<long>(text->size()) == length - tailFrom_;
  std::optional<std::wstring> appended;
  if (from == end_)
    appended = text->substr(tail_.size());
  else if (onePerPosition)
    appended = text->substr(from - tailFrom_);
  else
    appended = box->Text(from, length);
  if (!appended) return newest_;
  // ... and the new tail is the end of it.
  const long newTailFrom = std::max(0L, length - kKeptTail);
  if (onePerPosition && newTailFrom >= tailFrom_) {
    tail_ = text->substr(newTailFrom - tailFrom_);
    tailFrom_ = newTailFrom;
    end_ = length;
  } else if (!KeepTail(*box, length)) {
    end_ = -1;
  }
  newest_ = NewestAppendedMessage(SplitParagraphs(*appended));
  newest_.serial = ++serial_;
  return newest_;
}

}  // namespace bridge
