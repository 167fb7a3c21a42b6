#pragma once
#include <windows.h>

namespace tovimo::ui {

// Makes a window topmost or not without moving or sizing it.
void SetTopMost(HWND window, bool on);

}  // namespace tovimo::ui
