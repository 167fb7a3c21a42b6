/*
 * Places a Windows up-down control against a number box and makes the box its buddy, so a click on
 * the arrows rewrites the box's number.
 */
#include "prayer/NumberArrows.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace prayer {

HWND AttachNumberArrows(HWND box, int min, int max, int step) {
  HWND parent = GetParent(box);
  RECT r;
  GetWindowRect(box, &r);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  const int left = r.left < r.right ? r.right : r.left;  // the box's far side, mirrored parents included
  HWND arrows = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_NOTHOUSANDS,
                                left + 1, std::min(r.top, r.bottom), 16, std::abs(r.bottom - r.top), parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!arrows) return nullptr;
  SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(box), 0);
  SendMessageW(arrows, UDM_SETRANGE32, min, max);
  // With one entry starting at 0 seconds, holding an arrow never speeds up: with step 5, 10 goes
  // to 15, then 20.
  UDACCEL accel{0, static_cast<UINT>(step)};
  SendMessageW(arrows, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  return arrows;
}

}  // namespace prayer
