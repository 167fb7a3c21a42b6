#pragma once
// The presets window's controls stand on white, as the window does. A control that colours itself (a
// swatch, a preview label) keeps its own colours.
#include <windows.h>

namespace posting {

// For the window's own message hook: answers a child's WM_CTLCOLOR* request; false for other messages.
bool AnswerWhiteBackground(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Makes the children of a frame ask for white the same way.
void PaintChildrenWhite(HWND frame);

}  // namespace posting
