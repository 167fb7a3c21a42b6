#pragma once
#include <windows.h>

namespace shell {

// Makes a window topmost or not without moving or sizing it.
void SetTopMost(HWND window, bool on);

}  // namespace shell
