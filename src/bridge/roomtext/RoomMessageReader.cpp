#include "bridge/roomtext/RoomMessageReader.h"

#include <algorithm>
#include <functional>

#include "bridge/roomtext/ChatLine.h"
#include "bridge/roomtext/NickKey.h"

namespace bridge {

namespace {

constexpr std::size_t kNone = std::wstring_view::npos;
// Places where the end of the kept text stands that are checked against the whole kept text; a box where it
// stands in more places than that is one long repetition, in which no place can be told.
constexpr int kPlacesChecked = 64;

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

// text from the start of its second paragraph, when it has one: text that does not begin at the box's start
// begins with part of a paragraph.
std::wstring_view FromParagraphStart(std::wstring_view text) {
  const auto end = text.find_first_of(L"\r\n");
  return end == kNone || end + 1 == text.size() ? text : text.substr(end + 1);
}

}  // namespace

void RoomMessageReader::BeginAt(HistoryText& box, long length) {
  box_ = box.Identity();
  marks_.clear();
  lost_ = false;
  lostFrom_ = -1;
  unfinished_ = -1;
  end_ = -1;
  const long from = std::max(0L, length - kKeptText);
  const auto text = ReadPositions(box, from, length);
  if (!text || !TakeHead(box, length, from == 0 ? std::wstring_view(*text) : std::wstring_view())) return;
  kept_ = from == 0 ? std::wstring_view(*text) : FromParagraphStart(*text);
  end_ = seen_ = length;
  endSure_ = text->empty() || IsParagraphEnd(text->back());
}

bool RoomMessageReader::TakeHead(HistoryText& box, long length, std::wstring_view boxStart) {
  std::wstring read;
  for (long size = kHeadLength;; size *= 2) {
    const long to = std::min(length, size);
    std::wstring_view start;
    if (static_cast<long>(boxStart.size()) >= to) {
      start = boxStart.substr(0, to);
    } else {
      auto text = ReadPositions(box, 0, to);
      if (!text) return false;
      read = std::move(*text);
      start = read;
    }
    // Whole paragraphs: a head that repeats then repeats lines, which a trim of those lines would not change.
    const auto last = start.find_last_of(L"\r\n");
    const std::wstring_view head = last == kNone ? std::wstring_view() : start.substr(0, last + 1);
    const bool longest = to == length || size >= kLongestHead;
    if (head.empty() && !longest) continue;
    const bool repeats = Repeats(head);
    if (!repeats || longest) {
      head_ = head;
      headRepeats_ = repeats;
      return true;
    }
  }
}

std::optional<bool> RoomMessageReader::HeadHolds(HistoryText& box, long length) {
  const long size = static_cast<long>(head_.size());
  if (length < size) return false;
  const long to = std::max(size, std::min(length, kHeadLength));
  const auto text = ReadPositions(box, 0, to);
  if (!text) return std::nullopt;
  if (!std::wstring_view(*text).starts_with(head_)) return false;
  if (size < kHeadLength && !TakeHead(box, length, *text)) return std::nullopt;
  return true;
}

RoomMessageReader::Change RoomMessageReader::Relocate(HistoryText& box, long length, bool changed, long& place) {
  place = end_;
  // Nothing was kept (the box was empty when read): whatever it holds came after.
  if (kept_.empty()) return changed ? Change::Cleared : Change::Moved;
  // A long box is looked through only where the place can stand with no more than the longest stretch after it.
  const long from = std::max(0L, length - kLongestSearch);
  const auto text = ReadPositions(box, from, length);
  if (!text) return Change::Lost;
  const std::wstring_view all = *text, kept = kept_;
  const std::wstring_view key = kept.substr(kept.size() - std::min<std::size_t>(kept.size(), kKeptTail));
  const std::boyer_moore_horspool_searcher search(key.begin(), key.end());
  long first = -1;
  int found = 0, checked = 0;
  for (auto at = std::search(all.begin(), all.end(), search); at != all.end() && found < 2;
       at = std::search(at + 1, all.end(), search)) {
    const long end = from + static_cast<long>(at - all.begin() + key.size());
    // A clear or a trim never moves the text read to a later place.
    if (end > end_) break;
    if (++checked > kPlacesChecked) return Change::Lost;
    // The kept text as far as the box still holds it; a box that now begins inside it begins at a paragraph's
    // start, as the client drops whole lines.
    const std::size_t held = std::min<std::size_t>(kept.size(), static_cast<std::size_t>(end));
    if (static_cast<long>(held) > end - from) continue;
    if (all.substr(end - from - held, held) != kept.substr(kept.size() - held)) continue;
    if (held < kept.size() && !IsParagraphEnd(kept[kept.size() - held - 1])) continue;
    if (++found == 1) first = end;
  }
  // A box that holds less than the end of the kept text begins inside it, at a paragraph's start.
  for (std::size_t start = 0; found == 0 && from == 0 && start < kept.size(); ++start) {
    if (start > 0 && !IsParagraphEnd(kept[start - 1])) continue;
    const std::wstring_view rest = kept.substr(start);
    if (rest.size() >= key.size() || static_cast<long>(rest.size()) > end_ || !all.starts_with(rest)) continue;
    found = 1;
    first = static_cast<long>(rest.size());
  }
  if (found == 1) {
    place = first;
    return Change::Moved;
  }
  // Found nowhere: cleared, unless the box is longer than was looked through.
  if (found == 0) return from == 0 ? Change::Cleared : Change::Lost;
  lostFrom_ = first;
  return Change::Lost;
}

void RoomMessageReader::FollowChange(HistoryText& box, long length, bool changed, bool noted) {
  long place = end_;
  const Change change = Relocate(box, length, changed, place);
  if (change == Change::Lost) {
    lost_ = true;
    return;
  }
  if (place != end_ || change == Change::Cleared) {
    ++historyChanges_;
    // Lengths noted before the change were of the text as it stood then.
    marks_.clear();
    unfinished_ = -1;
    // A box that now holds nothing before the kept text was cut down to what it read last, or is a stranger's
    // message that copies it from the box's start (his message longer than all the client keeps): what follows
    // begins nowhere surely.
    if (place <= static_cast<long>(kept_.size())) endSure_ = false;
  }
  if (change == Change::Cleared) {
    // All the box holds came since the clear. Seen by a note, what came within that note begins where the box
    // begins (unsure: the client may have dropped all it held and more) and ends where a message begins.
    kept_.clear();
    place = 0;
    endSure_ = length == 0;
    if (noted && length > 0) marks_.push_back(length);
  }
  // A box that now begins inside the kept text holds only its end.
  if (static_cast<long>(kept_.size()) > place) kept_.erase(0, kept_.size() - static_cast<std::size_t>(place));
  end_ = place;
  seen_ = length;
  if (!TakeHead(box, length)) head_.clear();
}

bool RoomMessageReader::StrangerBeginsBox() const {
  const std::wstring_view first = std::wstring_view(head_).substr(0, head_.find_first_of(L"\r\n"));
  const std::optional<ChatLine> line = ReadChatLine(first);
  return line && !HasNickKey(line->sender, NickKey(ownNick_));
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
  if (lostFrom_ >= 0 && lostFrom_ < length && length - lostFrom_ <= kLongestStretch) {
    if (const auto text = ReadPositions(box, lostFrom_, length)) unclear = UnclearMessage(*text, known);
  }
  BeginAt(box, length);
  return Numbered({std::move(unclear)});
}

void RoomMessageReader::ReadFromNow(HistoryText* box) {
  end_ = -1;
  if (box) BeginAt(*box, box->Length());
}

void RoomMessageReader::NoteLength(HistoryText* box) {
  if (!box || end_ < 0 || lost_ || box->Identity() != box_) return;
  const long length = box->Length();
  if (length < seen_) {
    // Cleared or trimmed: where the place stands is looked for now, before more comes.
    FollowChange(*box, length, true, true);
    return;
  }
  if (length == seen_) return;
  // While the head is short (a short history), a clear and more written after it would not shorten the box.
  if (static_cast<long>(head_.size()) < kHeadLength) {
    const std::optional<bool> holds = HeadHolds(*box, length);
    if (!holds) return;
    if (!*holds) {
      FollowChange(*box, length, true, true);
      return;
    }
  }
  seen_ = length;
  marks_.push_back(length);
  if (marks_.size() > kKeptMarks) marks_.erase(marks_.begin());
}

std::vector<RoomMessage> RoomMessageReader::Read(HistoryText* box, std::span<const std::wstring_view> knownOwnTexts) {
  if (!box) {
    end_ = -1;
    return {};
  }
  const long length = box->Length();
  if (end_ < 0 || box->Identity() != box_) {
    BeginAt(*box, length);
    return {};
  }
  if (!lost_ && length < seen_) FollowChange(*box, length, true, false);
  if (!lost_ && length > end_) {
    const std::optional<bool> holds = HeadHolds(*box, length);
    if (!holds) return {};
    if (!*holds || headRepeats_) FollowChange(*box, length, !*holds, false);
  }
  if (!lost_ && length <= end_) return {};
  const KnownOwnTexts known(ownNick_, knownOwnTexts);
  std::optional<std::wstring> text;
  for (int look = 0; !lost_ && length > end_ && length - end_ <= kLongestStretch; ++look) {
    // The end of the kept text must stand just before the place.
    const std::wstring_view key = std::wstring_view(kept_).substr(kept_.size() - std::min<std::size_t>(kept_.size(), kKeptTail));
    const long from = end_ - static_cast<long>(key.size());
    text = ReadPositions(*box, from, length);
    if (!text) return {};
    if (std::wstring_view(*text).starts_with(key))
      return Numbered(ReadStretch(*text, from, length, known));
    if (look > 0) break;
    FollowChange(*box, length, true, false);
  }
  if (lost_ || length - end_ > kLongestStretch) return LosePlace(*box, length, known);
  return {};
}

// text: the box's characters from textFrom to length, the place among them.
std::vector<RoomMessage> RoomMessageReader::ReadStretch(const std::wstring& text, long textFrom, long length,
                                                        const KnownOwnTexts& known) {
  auto endsParagraph = [&](long position) { return IsParagraphEnd(text[position - textFrom - 1]); };
  long readEnd = length;
  bool endSure = endsParagraph(length);
  if (!endSure && unfinished_ != length) {
    // The client may be writing: the stretch waits for its end, read up to the last mark before it. A text that
    // still ends so at the next read is taken as it is, and what follows it begins nowhere surely.
    unfinished_ = length;
    readEnd = end_;
    for (long mark : marks_)
      if (mark > end_ && mark < length && endsParagraph(mark)) readEnd = mark;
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
    const std::wstring_view stretch = all.substr(from - textFrom, to - from);
    if (fromSure && from > 0 && from < kKeptTail && StrangerBeginsBox()) fromSure = false;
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
  Keep(all.substr(end_ - textFrom, readEnd - end_));
  std::erase_if(marks_, [&](long mark) { return mark <= readEnd; });
  endSure_ = endSure;
  end_ = readEnd;
  seen_ = std::max(seen_, length);
  return messages;
}

void RoomMessageReader::Keep(std::wstring_view readText) {
  kept_ += readText;
  if (kept_.size() <= static_cast<std::size_t>(kKeptText)) return;
  const std::size_t cut = kept_.size() - kKeptText;
  const std::size_t paragraph = kept_.find_first_of(L"\r\n", cut);
  kept_.erase(0, paragraph == kNone || paragraph + 1 == kept_.size() ? cut : paragraph + 1);
}

}  // namespace bridge
