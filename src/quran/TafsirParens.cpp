/*
 * Scans a text once from left to right and returns its parenthesised spans in order, without
 * overlaps.
 */
#include "quran/TafsirParens.h"

#include <algorithm>

namespace quran {

std::vector<TextSpan> ParenthesisedSpans(std::wstring_view text) {
  std::vector<TextSpan> spans;
  const std::size_t scanEnd = std::min<std::size_t>(text.size(), kTafsirScanLimit);
  std::size_t from = 0;
  while (from < scanEnd) {
    const std::size_t open = text.find(L'(', from);
    if (open == std::wstring_view::npos || open >= scanEnd) break;
    const std::size_t close = text.find(L')', open + 1);
    // In "ab(cd)e" open is 2 and close 5, so end is 6 and the length 4. Only the start is held to
    // the scan limit.
    const std::size_t end = close == std::wstring_view::npos ? text.size() : close + 1;
    spans.push_back({static_cast<int>(open), static_cast<int>(end - open)});
    if (close == std::wstring_view::npos) break;
    from = close;  // the ")" itself is no "(", so the next search finds the next span
  }
  return spans;
}

}  // namespace quran
