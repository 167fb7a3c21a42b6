#pragma once
#include <windows.h>

#include <string>

namespace bridge {

// Writes the signature into a hidden rich-text box, colours its parts and returns the box's RTF.
std::wstring ComposeSignature(HWND box);

}  // namespace bridge
