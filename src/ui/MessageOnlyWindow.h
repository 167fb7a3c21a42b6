#pragma once
// A message-only window of the calling thread: the window class (registered here on first use) and its procedure.
#include <windows.h>

namespace tovimo::ui {

HWND CreateMessageOnlyWindow(const wchar_t* className, WNDPROC procedure);

}  // namespace tovimo::ui
