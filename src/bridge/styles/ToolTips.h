#pragma once
// Tips that show when the mouse rests on a control of a window.
#include <windows.h>

#include <string>

namespace bridge {

// A tip window owned by owner; it goes when the owner goes.
HWND CreateToolTips(HWND owner);
// Shows text over control, read right to left.
bool AddToolTip(HWND tips, HWND control, const wchar_t* text);
// Changes the text of the tip over control; the tip's text, empty when control has none.
void SetToolTipText(HWND tips, HWND control, const std::wstring& text);
std::wstring ToolTipText(HWND tips, HWND control);

}  // namespace bridge
