#pragma once
// Where a book page's square-bracket spans stand: each span runs from a "[" through the first "]" after it,
// or to the end of the text when none follows; the next span is looked for from that "]" on.
#include <cstddef>
#include <string_view>
#include <vector>

namespace library {

struct TextSpan {
  std::size_t start = 0;  // 0-based
  std::size_t length = 0;
  bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> BracketSpans(std::wstring_view text);

}  // namespace library
