/*
 * Attaches an up-down control to an existing text box and starts it at the number the box holds.
 */
#include "bot/NumberBoxArrows.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "bridge/styles/ArrowStep.h"

namespace bot {

void AddNumberArrows(tovimo::ui::TextBox& box, int min, int max, int step) {
  // Created without a size: UDS_ALIGNRIGHT places it at the buddy's right edge once the buddy is
  // set.
  HWND arrows = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                0, 0, 0, 0, GetParent(box.hwnd()), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!arrows) return;
  SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(box.hwnd()), 0);
  // The range comes before the position, which the control limits to its range.
  SendMessageW(arrows, UDM_SETRANGE32, min, max);
  // The arrows start from the box's own number, so its text stays as it is.
  int value = min;
  try {
    value = std::clamp(std::stoi(box.Text()), min, max);
  } catch (...) {
  }
  SendMessageW(arrows, UDM_SETPOS32, 0, value);
  bridge::SetArrowStep(box.hwnd(), step);
}

}  // namespace bot
