#pragma once
#include <string>
#include <string_view>

namespace bridge {

// The line with every occurrence of part removed, also those that a removal brings together
// ("ab" out of "aabb" leaves ""). Case-sensitive. An empty part removes nothing.
std::wstring Strip(std::wstring_view line, std::wstring_view part);

}  // namespace bridge
