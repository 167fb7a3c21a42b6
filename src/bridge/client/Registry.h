#pragma once
#include <windows.h>

#include <string>

namespace bridge {

// The text of a REG_SZ value (up to its first NUL), or the empty text for a missing key or value, another
// type or a failed query.
std::wstring ReadRegistryString(HKEY root, const char* subkey, const char* valueName);
// The user's own nick from the client's registry value.
std::wstring ReadOwnNick();

}  // namespace bridge
