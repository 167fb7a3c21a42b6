#pragma once
// Tips that show when the mouse rests on a control of a window.
#include <windows.h>

#include <string>

namespace posting {

// A tip window owned by owner; it goes when the owner goes.
HWND CreateToolTips(HWND owner);
// Shows text over control, read right to left.
bool AddToolTip(HWND tips, HWND control, const wchar_t* text);
// Hands the mouse's moves and clicks over control to tips, which shows its tip from them. Tips given the same
// job by comctl32 itself (TTF_SUBCLASS) cost a Wine server round trip on every message the control gets.
bool RelayMouseToTips(HWND tips, HWND control);
// Changes the text of the tip over control; the tip's text, empty when control has none.
void SetToolTipText(HWND tips, HWND control, const std::wstring& text);
std::wstring ToolTipText(HWND tips, HWND control);

}  // namespace posting
