/*
 * Switches a window's right-to-left styles as a pair and redraws it only when they change; a null
 * handle is ignored, and the query tests the layout bit alone.
 */
#include "ui/RightToLeft.h"

namespace tovimo::ui {

void SetRtL(HWND hwnd, bool rightToLeft) {
  if (!hwnd) return;
  LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  const LONG_PTR flags = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
  LONG_PTR wanted = rightToLeft ? exStyle | flags : exStyle & ~flags;
  if (wanted == exStyle) return;
  SetWindowLongPtrW(hwnd, GWL_EXSTYLE, wanted);
  // Without SWP_FRAMECHANGED the window could keep using its cached frame styles.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  InvalidateRect(hwnd, nullptr, TRUE);
}

bool IsRtL(HWND hwnd) { return hwnd && (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

}  // namespace tovimo::ui
