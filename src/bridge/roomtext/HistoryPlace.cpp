#include "bridge/roomtext/HistoryPlace.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "bridge/roomtext/ChatLine.h"
#include "bridge/roomtext/HistoryPositions.h"
#include "bridge/roomtext/NickKey.h"

namespace bridge {

namespace {

constexpr std::size_t kNone = std::wstring_view::npos;
// Places where the end of the kept text stands that are checked against the whole kept text; a box where it
// stands in more places than that is one long repetition, in which no place can be told.
constexpr int kPlacesChecked = 64;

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

std::optional<HistoryPlace> HistoryPlace::Begin(HistoryText& box, long length) {
  HistoryPlace place;
  place.box_ = box.Identity();
  const long from = std::max(0L, length - kKeptText);
  const auto text = ReadPositions(box, from, length);
  if (!text || !place.TakeHead(box, length, from == 0 ? std::wstring_view(*text) : std::wstring_view()))
    return std::nullopt;
  place.kept_ = from == 0 ? std::wstring_view(*text) : FromParagraphStart(*text);
  place.end_ = place.seen_ = length;
  place.endSure_ = text->empty() || IsParagraphEnd(text->back());
  return place;
}

bool HistoryPlace::TakeHead(HistoryText& box, long length, std::wstring_view boxStart) {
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

std::optional<bool> HistoryPlace::HeadHolds(HistoryText& box, long length) {
  const long size = static_cast<long>(head_.size());
  if (length < size) return false;
  const long to = std::max(size, std::min(length, kHeadLength));
  const auto text = ReadPositions(box, 0, to);
  if (!text) return std::nullopt;
  if (!std::wstring_view(*text).starts_with(head_)) return false;
  if (size < kHeadLength && !TakeHead(box, length, *text)) return std::nullopt;
  return true;
}

std::wstring_view HistoryPlace::KeptEnd() const {
  return std::wstring_view(kept_).substr(kept_.size() - std::min<std::size_t>(kept_.size(), kKeptTail));
}

HistoryPlace::Relocation HistoryPlace::Relocate(HistoryText& box, long length, BoxChange change) const {
  // Nothing was kept (the box was empty when read): whatever it holds came after.
  if (kept_.empty()) return {change == BoxChange::Sure ? PlaceChange::Cleared : PlaceChange::None, std::nullopt};
  // A long box is looked through only where the place can stand with no more than the longest stretch after it.
  const long from = std::max(0L, length - kLongestSearch);
  const auto text = ReadPositions(box, from, length);
  if (!text) return {PlaceChange::Lost, std::nullopt};
  const std::wstring_view all = *text, kept = kept_, key = KeptEnd();
  const std::boyer_moore_horspool_searcher search(key.begin(), key.end());
  std::optional<long> first;
  int found = 0, checked = 0;
  for (auto at = std::search(all.begin(), all.end(), search); at != all.end() && found < 2;
       at = std::search(at + 1, all.end(), search)) {
    const long end = from + static_cast<long>(at - all.begin() + key.size());
    // A clear or a trim never moves the text read to a later place.
    if (end > end_) break;
    if (++checked > kPlacesChecked) return {PlaceChange::Lost, std::nullopt};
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
  if (found == 1) return {*first == end_ ? PlaceChange::None : PlaceChange::Moved, first};
  // Found nowhere: cleared, unless the box is longer than was looked through.
  if (found == 0) return {from == 0 ? PlaceChange::Cleared : PlaceChange::Lost, std::nullopt};
  return {PlaceChange::Lost, first};
}

PlaceChange HistoryPlace::Follow(HistoryText& box, long length, BoxChange change) {
  const Relocation found = Relocate(box, length, change);
  if (found.change == PlaceChange::Lost) {
    lost_ = true;
    lostFrom_ = found.at;
    return PlaceChange::Lost;
  }
  long place = end_;
  if (found.change == PlaceChange::Moved) {
    place = *found.at;
    // A box that now holds nothing before the kept text was cut down to what it read last, or is a stranger's
    // message that copies it from the box's start (his message longer than all the client keeps): what follows
    // begins nowhere surely.
    if (place <= static_cast<long>(kept_.size())) endSure_ = false;
  }
  if (found.change == PlaceChange::Cleared) {
    // All the box holds came since the clear: it begins where the box begins, unsure, as the client may have
    // dropped all it held and more.
    kept_.clear();
    place = 0;
    endSure_ = length == 0;
  }
  // A box that now begins inside the kept text holds only its end.
  if (static_cast<long>(kept_.size()) > place) kept_.erase(0, kept_.size() - static_cast<std::size_t>(place));
  end_ = place;
  seen_ = length;
  if (!TakeHead(box, length)) head_.clear();
  return found.change;
}

void HistoryPlace::Keep(std::wstring_view readText, bool endSure) {
  kept_ += readText;
  end_ += static_cast<long>(readText.size());
  endSure_ = endSure;
  if (kept_.size() <= static_cast<std::size_t>(kKeptText)) return;
  const std::size_t cut = kept_.size() - kKeptText;
  const std::size_t paragraph = kept_.find_first_of(L"\r\n", cut);
  kept_.erase(0, paragraph == kNone || paragraph + 1 == kept_.size() ? cut : paragraph + 1);
}

bool HistoryPlace::StrangerMayRewrite(long position, std::wstring_view ownNick) const {
  if (position <= 0 || position >= kKeptTail) return false;
  const std::wstring_view first = std::wstring_view(head_).substr(0, head_.find_first_of(L"\r\n"));
  const std::optional<ChatLine> line = ReadChatLine(first);
  return line && !HasNickKey(line->sender, NickKey(ownNick));
}

}  // namespace bridge
