#pragma once
// Long paragraphs for the history box. Wine's rich edit wraps a run by splitting it row by row, shaping what remains
// of it again each time into a buffer of that size, which the row keeps: messages of tens of thousands of characters
// in one run each grow the narrow history box without bound (docs/benchmarks.md, the room log). Runs of a few
// hundred characters lay out in time and memory that follow the text's length.
#include <cstddef>
#include <string>
#include <string_view>

namespace fakeclient {

// Runs of a paragraph at most this long leave the layout linear.
inline constexpr std::size_t kShortRunLength = 256;

// Whether a paragraph of text (paragraphs separated by CR, LF or CR LF) is longer than kShortRunLength.
bool HoldsLongParagraph(std::wstring_view text);

// text as RTF in runs of at most kShortRunLength characters that alternate between two colours a step apart (black
// and the darkest red), so that the box keeps them apart; CR, LF and CR LF each end a paragraph. A run never ends
// between a letter and its marks, nor inside a surrogate pair: Wine faults on a run that opens on a mark.
std::string ShortRunsRtf(std::wstring_view text);

}  // namespace fakeclient
