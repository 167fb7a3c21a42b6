#pragma once
// The parenthesised spans of a commentary, which the verse view colours.
#include <string_view>
#include <vector>

namespace quran {

struct TextSpan {
  int start = 0;  // 0-based character offset
  int length = 0;
  bool operator==(const TextSpan&) const = default;
};

// Character positions of the view are 16-bit: no span starts beyond this many characters.
inline constexpr int kTafsirScanLimit = 32767;

// From each "(" to the first ")" after it, both included, or to the end of the text when none follows; the
// scan goes on after that ")". A "(" inside a span starts nothing.
std::vector<TextSpan> ParenthesisedSpans(std::wstring_view text);

}  // namespace quran
