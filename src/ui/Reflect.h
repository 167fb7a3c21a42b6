#pragma once

#include <windows.h>

namespace tovimo::ui {

// Hands a child's WM_COMMAND, WM_NOTIFY, WM_HSCROLL/WM_VSCROLL or WM_CTLCOLOR* to the child's control object.
// Returns true when the control handled it; *result is then the parent's answer.
bool ReflectToControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Makes a native container (frame, tab) pass its children's notifications on to their control objects.
void ReflectChildrenOf(HWND container);

}  // namespace tovimo::ui
