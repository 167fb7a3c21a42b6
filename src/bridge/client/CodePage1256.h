#pragma once
// The chat client exchanges single-byte text (lines, posts) in the Arabic Windows code page; every conversion
// to and from it is here, explicit, never the system's current one. Nicks (the nick list's rows, the own nick)
// are read in Unicode, as the client holds them.
#include <string>
#include <string_view>

namespace bridge {

std::wstring FromCodePage1256(std::string_view bytes);
std::string ToCodePage1256(std::wstring_view text);

}  // namespace bridge
