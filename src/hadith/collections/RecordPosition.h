#pragma once
// Where the go-to of the graded paging moves: the row at a typed position.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hadith {

// The typed text as a whole number: its leading number, rounded half to even; 0 when it starts with none.
std::int64_t TypedPosition(std::wstring_view text);

// The 0-based row at a 1-based position among rowCount rows, or none (the current row is then kept).
std::optional<std::int64_t> RowAtPosition(std::int64_t position, std::int64_t rowCount);

}  // namespace hadith
