#pragma once
#include <string>
#include <string_view>

namespace bridge {

// The text before its first NUL character; the whole text when it has none. Window and registry
// buffers come back padded or with junk after the terminator.
std::wstring CutAtNull(std::wstring_view text);

}  // namespace bridge
