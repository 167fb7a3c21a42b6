#pragma once
// Letter case as the user's text comparison sees it, without the window system, so it builds everywhere.
#include <string>
#include <string_view>

namespace bridge {

// The lower-case form of one UTF-16 unit (Latin, Greek, Cyrillic, Armenian, full-width Latin; Arabic has no case).
wchar_t FoldCase(wchar_t c);

std::wstring ToLowerText(std::wstring_view text);

}  // namespace bridge
