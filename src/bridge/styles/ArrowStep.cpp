#include "bridge/styles/ArrowStep.h"

#include <commctrl.h>

namespace bridge {

namespace {

// The arrows are a sibling of the box that names it as their buddy.
HWND ArrowsOf(HWND numberBox) {
  HWND parent = GetParent(numberBox);
  for (HWND arrows = FindWindowExW(parent, nullptr, UPDOWN_CLASSW, nullptr); arrows;
       arrows = FindWindowExW(parent, arrows, UPDOWN_CLASSW, nullptr)) {
    if (reinterpret_cast<HWND>(SendMessageW(arrows, UDM_GETBUDDY, 0, 0)) == numberBox) return arrows;
  }
  return nullptr;
}

}  // namespace

bool SetArrowStep(HWND numberBox, int step) {
  HWND arrows = numberBox ? ArrowsOf(numberBox) : nullptr;
  if (!arrows) return false;
  UDACCEL accel{0, static_cast<UINT>(step)};
  return SendMessageW(arrows, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel)) != 0;
}

}  // namespace bridge
