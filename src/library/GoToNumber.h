#pragma once
// The one conversion of a go-to box's text (book page, hadith record, commentary entry, mushaf page) into the
// row a go-to shows.
#include <cstdint>
#include <optional>
#include <string_view>

namespace library {

// The box's text as a whole number: blanks around it allowed, an optional sign, digits with an optional
// fraction, which is rounded to the nearest whole number and a half to the even one ("12.5" -> 12,
// "13.5" -> 14). Nothing for a text that is no number, the empty text included.
std::optional<std::int64_t> WholeNumber(std::wstring_view text);

// The 0-based row of the go-to to the 1-based position that the box's number plus offset names, among
// rowCount rows. A text that is no number names position 0, without the offset. Nothing when the position
// lies outside 1..rowCount: the shown row then stays.
std::optional<std::int64_t> GoToRow(std::wstring_view text, std::int64_t offset, std::int64_t rowCount);

}  // namespace library
