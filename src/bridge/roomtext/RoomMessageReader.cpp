#include "bridge/roomtext/RoomMessageReader.h"

#include <algorithm>

#include "bridge/roomtext/HistoryPositions.h"

namespace bridge {

void RoomMessageReader::BeginAt(HistoryText& box, long length) {
  marks_.clear();
  unfinished_.reset();
  place_ = HistoryPlace::Begin(box, length);
}

PlaceChange RoomMessageReader::FollowChange(HistoryText& box, long length, BoxChange change) {
  const PlaceChange followed = place_->Follow(box, length, change);
  if (followed == PlaceChange::Moved || followed == PlaceChange::Cleared) {
    ++historyChanges_;
    // Lengths noted before the change were of the text as it stood then.
    marks_.clear();
    unfinished_.reset();
  }
  return followed;
}

std::vector<RoomMessage> RoomMessageReader::Numbered(std::vector<RoomMessage> messages) {
  for (RoomMessage& message : messages) Number(message);
  return messages;
}

std::vector<RoomMessage> RoomMessageReader::LosePlace(HistoryText& box, long length, const KnownOwnTexts& known) {
  ++placesLost_;
  // What came is read anew from the box's end; where the text read before may stand, what follows is returned,
  // though nobody is taken to have said it.
  RoomMessage unclear;
  const std::optional<long> from = place_->lostFrom();
  if (from && *from < length && length - *from <= HistoryPlace::kLongestStretch) {
    if (const auto text = ReadPositions(box, *from, length)) unclear = UnclearMessage(*text, known);
  }
  BeginAt(box, length);
  return Numbered({std::move(unclear)});
}

void RoomMessageReader::ReadFromNow(HistoryText* box) {
  place_.reset();
  if (box) BeginAt(*box, box->Length());
}

void RoomMessageReader::NoteLength(HistoryText* box) {
  if (!box || !place_ || place_->lost() || !place_->In(*box)) return;
  const long length = box->Length();
  if (length == place_->seen()) return;
  bool changed = length < place_->seen();
  if (!changed && place_->headShort()) {
    const std::optional<bool> holds = place_->HeadHolds(*box, length);
    if (!holds) return;
    changed = !*holds;
  }
  if (changed) {
    // Cleared or trimmed: where the place stands is looked for now, before more comes. What came within this note
    // of a clear ends where a message begins.
    if (FollowChange(*box, length, BoxChange::Sure) == PlaceChange::Cleared && length > 0) marks_.push_back(length);
    return;
  }
  place_->See(length);
  marks_.push_back(length);
  if (marks_.size() > kKeptMarks) marks_.erase(marks_.begin());
}

std::vector<RoomMessage> RoomMessageReader::Read(HistoryText* box, std::span<const std::wstring_view> knownOwnTexts) {
  if (!box) {
    place_.reset();
    return {};
  }
  const long length = box->Length();
  if (!place_ || !place_->In(*box)) {
    BeginAt(*box, length);
    return {};
  }
  HistoryPlace& place = *place_;
  if (!place.lost() && length < place.seen()) FollowChange(*box, length, BoxChange::Sure);
  if (!place.lost() && length > place.end()) {
    const std::optional<bool> holds = place.HeadHolds(*box, length);
    if (!holds) return {};
    if (!*holds || place.headRepeats()) FollowChange(*box, length, *holds ? BoxChange::Possible : BoxChange::Sure);
  }
  if (!place.lost() && length <= place.end()) return {};
  const KnownOwnTexts known(ownNick_, knownOwnTexts);
  for (int look = 0; !place.lost() && length > place.end() && length - place.end() <= HistoryPlace::kLongestStretch;
       ++look) {
    // The end of the kept text must stand just before the place.
    const std::wstring_view key = place.KeptEnd();
    const long from = place.end() - static_cast<long>(key.size());
    const auto text = ReadPositions(*box, from, length);
    if (!text) return {};
    if (std::wstring_view(*text).starts_with(key)) return Numbered(ReadStretch(*text, from, length, known));
    if (look > 0) break;
    FollowChange(*box, length, BoxChange::Sure);
  }
  if (place.lost() || length - place.end() > HistoryPlace::kLongestStretch) return LosePlace(*box, length, known);
  return {};
}

// text: the box's characters from textFrom to length, the place among them.
std::vector<RoomMessage> RoomMessageReader::ReadStretch(const std::wstring& text, long textFrom, long length,
                                                        const KnownOwnTexts& known) {
  HistoryPlace& place = *place_;
  auto endsParagraph = [&](long position) { return IsParagraphEnd(text[position - textFrom - 1]); };
  long readEnd = length;
  bool endSure = endsParagraph(length);
  if (!endSure && unfinished_ != length) {
    // The client may be writing: the stretch waits for its end, read up to the last mark before it. A text that
    // still ends so at the next read is taken as it is, and what follows it begins nowhere surely.
    unfinished_ = length;
    readEnd = place.end();
    for (long mark : marks_)
      if (mark > place.end() && mark < length && endsParagraph(mark)) readEnd = mark;
    if (readEnd == place.end()) return {};
    endSure = true;
  } else {
    unfinished_.reset();
  }
  const std::wstring_view all = text;
  std::vector<RoomMessage> messages;
  long from = place.end();
  bool fromSure = place.endSure();
  auto take = [&](long to) {
    const std::wstring_view stretch = all.substr(from - textFrom, to - from);
    if (fromSure && place.StrangerMayRewrite(from, ownNick_)) fromSure = false;
    if (fromSure && KnownMessageCrosses(all.substr(0, from - textFrom), stretch, known)) fromSure = false;
    if (fromSure) {
      for (RoomMessage& message : AppendedMessages(stretch, known)) messages.push_back(std::move(message));
    } else {
      messages.push_back(UnclearMessage(stretch, known));
    }
  };
  for (long mark : marks_) {
    if (mark <= from || mark >= readEnd || !endsParagraph(mark)) continue;
    take(mark);
    from = mark;
    fromSure = true;
  }
  take(readEnd);
  place.Keep(all.substr(place.end() - textFrom, readEnd - place.end()), endSure);
  std::erase_if(marks_, [&](long mark) { return mark <= readEnd; });
  place.See(length);
  return messages;
}

}  // namespace bridge
