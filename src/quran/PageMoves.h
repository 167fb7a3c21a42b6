#pragma once
// Where the page number moves the page index (rows 0 to rowCount-1, one per page in order).
#include <cstdint>
#include <optional>
#include <string_view>

namespace quran {

// The row of page n (1-based), or none when there is no such row: the index then stays where it was.
std::optional<std::int64_t> PageRow(std::int64_t n, std::int64_t rowCount);
// QuranPageNumber's text as a whole number: its leading digits, 0 when it has none.
std::int64_t PageNumberFromText(std::wstring_view text);

}  // namespace quran
