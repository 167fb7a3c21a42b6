#pragma once
// Where a long post may be cut in two without parting a letter from its marks.
#include <cstddef>
#include <string_view>

namespace bridge {

// The vowels and signs that combine with the letter before them (Arabic, the Qur'an's script, generic diacritics).
bool IsCombiningMark(wchar_t c);

// The length of the first part when text is cut after limit characters: limit, or less so that the second
// part does not open on bare marks (the letter goes over with them) nor on the second half of a surrogate pair
// (the pair goes over whole). Wine's shaping of a run that opens on marks reads out of bounds. With marks all
// the way back to the start, limit (one more when that parts a pair). Text no longer than limit: its size.
std::size_t MarkSafeCut(std::wstring_view text, std::size_t limit);

}  // namespace bridge
