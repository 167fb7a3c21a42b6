#pragma once
// A plain message to the person, over the window that holds the control the person worked.
#include <windows.h>

namespace tovimo::ui {

// A message box with the application's title and an OK button, owned by the top window of control, right to
// left; returns once the person has closed it.
void ShowNotice(HWND control, const wchar_t* text);

}  // namespace tovimo::ui
