/*
 * Collects the bracketed stretches of a text in one forward pass.
 */
#include "library/BracketSpans.h"

namespace library {

std::vector<TextSpan> BracketSpans(std::wstring_view text) {
  std::vector<TextSpan> spans;
  std::size_t from = 0;
  while (true) {
    std::size_t open = text.find(L'[', from);
    if (open == std::wstring_view::npos) break;
    std::size_t close = text.find(L']', open);
    if (close == std::wstring_view::npos) {
      spans.push_back({open, text.size() - open});
      break;
    }
    // An inner bracket opens no span of its own: "[a[b]c]" gives one span, start 0 and length 5.
    spans.push_back({open, close - open + 1});
    from = close;
  }
  return spans;
}

}  // namespace library
