/*
 * Switches a window between the topmost and ordinary z-order bands.
 */
#include "ui/SetTopMost.h"

namespace tovimo::ui {

void SetTopMost(HWND window, bool on) {
  SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace tovimo::ui
