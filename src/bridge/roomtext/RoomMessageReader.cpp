#include "bridge/roomtext/RoomMessageReader.h"

#include <algorithm>
#include <string_view>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/ClientLineForms.h"
#include "bridge/roomtext/NickKey.h"

namespace bridge {

namespace {

bool IsParagraphEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The box's characters from..to, one character a position: a box that gives a paragraph end as CR LF takes one
// position for the pair.
std::optional<std::wstring> ReadPositions(HistoryText& box, long from, long to) {
  auto text = box.Text(from, to);
  if (!text) return std::nullopt;
  const auto positions = static_cast<std::size_t>(to - from);
  if (text->size() > positions) {
    std::wstring single;
    single.reserve(text->size());
    for (std::size_t i = 0; i < text->size(); ++i)
      if ((*text)[i] != L'\r' || i + 1 == text->size() || (*text)[i + 1] != L'\n') single += (*text)[i];
    text = std::move(single);
  }
  if (text->size() != positions) return std::nullopt;
  return text;
}

// Whether text reads the same shifted by fewer characters than its length: whether it begins with what it ends
// with.
bool Repeats(std::wstring_view text) {
  if (text.size() < 2) return false;
  std::vector<std::size_t> border(text.size());
  for (std::size_t i = 1, k = 0; i < text.size(); ++i) {
    while (k > 0 && text[i] != text[k]) k = border[k - 1];
    if (text[i] == text[k]) ++k;
    border[i] = k;
  }
  return border.back() > 0;
}

}  // namespace

// A stranger's message begins with his own line: one that holds ": " and names somebody other than the user.
bool RoomMessageReader::NoStrangerBegins(std::wstring_view text) const {
  const std::wstring_view first = text.substr(0, text.find_first_of(L"\r\n"));
  const auto separator = first.find(kSenderSeparator);
  if (separator == std::wstring_view::npos) return true;
  const std::wstring own = NickKey(ownNick_);
  return !own.empty() && NickKey(first.substr(0, separator)) == own;
}

bool RoomMessageReader::KeepTail(HistoryText& box, const std::wstring& text, long textFrom, long end) {
  std::wstring further;  // read from the box when the kept text must reach back past text
  std::wstring_view source = text;
  long sourceFrom = textFrom;
  for (long size = kKeptTail;; size *= 2) {
    const long from = std::max(0L, end - size);
    if (from < sourceFrom) {
      sourceFrom = std::max(0L, end - kLongestKeptTail);
      auto read = ReadPositions(box, sourceFrom, end);
      if (!read) return false;
      further = std::move(*read);
      source = further;
    }
    std::wstring_view tail = source.substr(from - sourceFrom, end - from);
    // From the start of a paragraph: what it begins with is then a paragraph that it also ends with only where
    // the same lines come again.
    if (from > 0) {
      const auto paragraph = tail.find_first_of(L"\r\n");
      if (paragraph + 1 < tail.size()) tail.remove_prefix(paragraph + 1);
    }
    const bool repeats = Repeats(tail);
    if (!repeats || from == 0 || size >= kLongestKeptTail) {
      tail_ = tail;
      tailFrom_ = end - static_cast<long>(tail.size());
      // From the box's start, the text could stand there again after a clear, written anew by the stranger whose
      // message it begins with.
      tailConfirms_ = !repeats && (from > 0 || tail.empty() || NoStrangerBegins(tail));
      end_ = end;
      return true;
    }
  }
}

void RoomMessageReader::BeginAt(HistoryText& box, long length) {
  box_ = box.Identity();
  marks_.clear();
  lost_ = false;
  unfinished_ = -1;
  end_ = -1;
  const long from = std::max(0L, length - kKeptTail);
  const auto text = ReadPositions(box, from, length);
  if (!text || !KeepTail(box, *text, from, length)) return;
  endSure_ = text->empty() || IsParagraphEnd(text->back());
}

std::vector<RoomMessage> RoomMessageReader::Numbered(std::vector<RoomMessage> messages) {
  for (RoomMessage& message : messages) message.serial = ++serial_;
  return messages;
}

std::vector<RoomMessage> RoomMessageReader::LosePlace(HistoryText& box, long length) {
  ++placesLost_;
  BeginAt(box, length);
  return Numbered({RoomMessage()});
}

void RoomMessageReader::ReadFromNow(HistoryText* box) {
  end_ = -1;
  if (box) BeginAt(*box, box->Length());
}

void RoomMessageReader::NoteLength(HistoryText* box) {
  if (!box || end_ < 0 || lost_ || box->Identity() != box_) return;
  const long length = box->Length();
  const long last = marks_.empty() ? end_ : marks_.back();
  if (length < last) {
    // Cleared or trimmed: what was read may no longer stand where it stood.
    lost_ = true;
    marks_.clear();
    return;
  }
  if (length == last) return;
  marks_.push_back(length);
  if (marks_.size() > kKeptMarks) marks_.erase(marks_.begin());
}

std::vector<RoomMessage> RoomMessageReader::Read(HistoryText* box) {
  if (!box) {
    end_ = -1;
    return {};
  }
  const long length = box->Length();
  if (end_ < 0 || box->Identity() != box_) {
    BeginAt(*box, length);
    return {};
  }
  if (lost_ || length < end_ || length - end_ > kLongestStretch) return LosePlace(*box, length);
  if (length == end_) return {};
  const auto text = ReadPositions(*box, tailFrom_, length);
  if (!text) return {};
  if (!tailConfirms_ || !std::wstring_view(*text).starts_with(tail_)) return LosePlace(*box, length);
  const long before = end_;
  std::vector<RoomMessage> messages = ReadStretch(*text, length);
  if (end_ != before && !KeepTail(*box, *text, tailFrom_, end_)) end_ = -1;
  return Numbered(std::move(messages));
}

// text: the box's characters from the kept text's start to length, the kept text confirmed.
std::vector<RoomMessage> RoomMessageReader::ReadStretch(const std::wstring& text, long length) {
  auto endsParagraph = [&](long position) { return IsParagraphEnd(text[position - tailFrom_ - 1]); };
  long readEnd = length;
  bool endSure = endsParagraph(length);
  if (!endSure && unfinished_ != length) {
    // The client may be writing: the stretch waits for its end, read up to the last mark before it. A text that
    // still ends so at the next read is taken as it is, and what follows it begins nowhere surely.
    unfinished_ = length;
    readEnd = end_;
    for (long mark : marks_)
      if (mark < length && endsParagraph(mark)) readEnd = mark;
    if (readEnd == end_) return {};
    endSure = true;
  } else {
    unfinished_ = -1;
  }
  const std::wstring_view all = text;
  std::vector<RoomMessage> messages;
  long from = end_;
  bool fromSure = endSure_;
  auto take = [&](long to) {
    const std::wstring_view stretch = all.substr(from - tailFrom_, to - from);
    if (fromSure) {
      for (RoomMessage& message : AppendedMessages(stretch)) messages.push_back(std::move(message));
    } else {
      RoomMessage unclear;
      unclear.text = JoinedParagraphs(stretch);
      messages.push_back(std::move(unclear));
    }
  };
  // With no text kept (the box was empty), the box's start confirms the place but nothing confirms a mark: a
  // clear and the same text written again between two notes would leave one standing inside a message.
  if (!tail_.empty()) {
    for (long mark : marks_) {
      if (mark <= from || mark >= readEnd || !endsParagraph(mark)) continue;
      take(mark);
      from = mark;
      fromSure = true;
    }
  }
  take(readEnd);
  std::erase_if(marks_, [&](long mark) { return mark <= readEnd; });
  endSure_ = endSure;
  end_ = readEnd;
  return messages;
}

}  // namespace bridge
