#pragma once
// Numbers typed or stored as text: optional sign, digits, an optional "." and more digits, blanks around
// allowed. The decimal separator is always "." whatever the user's locale.
#include <optional>
#include <string>

namespace prayer {

std::optional<double> ParseNumber(const std::wstring& text);

}  // namespace prayer
