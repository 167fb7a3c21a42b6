#pragma once
#include <windows.h>

#include <string>

namespace bridge {

// The text of a REG_SZ value as stored, in Unicode (up to its first NUL), or the empty text for a missing key or
// value, another type or a failed query.
std::wstring ReadRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* valueName);
// The user's own nick from the client's registry value, as the client keeps it: it is compared with the rows of
// the nick list, which are read in Unicode too.
std::wstring ReadOwnNick();

}  // namespace bridge
