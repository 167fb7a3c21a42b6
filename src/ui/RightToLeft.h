#pragma once

#include <windows.h>

namespace tovimo::ui {

// Mirrors a window's layout (x counts from the right edge; children created later inherit it) and sets its
// reading order, or undoes both.
void SetRtL(HWND hwnd, bool rightToLeft);
bool IsRtL(HWND hwnd);

}  // namespace tovimo::ui
