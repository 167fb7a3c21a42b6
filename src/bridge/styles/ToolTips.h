#pragma once
// Tips that show when the mouse rests on a control of a window.
#include <windows.h>

namespace bridge {

// A tip window owned by owner; it goes when the owner goes.
HWND CreateToolTips(HWND owner);
// Shows text over control, read right to left.
bool AddToolTip(HWND tips, HWND control, const wchar_t* text);

}  // namespace bridge
