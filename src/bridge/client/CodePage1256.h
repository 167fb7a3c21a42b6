#pragma once
// The chat client exchanges single-byte text (lines, nicks, posts, its registry value) in the Arabic
// Windows code page; every conversion to and from it is here, explicit, never the system's current one.
#include <string>
#include <string_view>

namespace bridge {

std::wstring FromCodePage1256(std::string_view bytes);
std::string ToCodePage1256(std::wstring_view text);

}  // namespace bridge
