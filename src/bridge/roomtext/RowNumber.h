#pragma once
#include <optional>
#include <string_view>

namespace bridge {

// The row number a moderation operation wrote into the target nick: decimal digits only.
// Anything else (the nick itself, when it was not found among the rows) is no row number.
std::optional<int> ParseRowNumber(std::wstring_view text);

}  // namespace bridge
