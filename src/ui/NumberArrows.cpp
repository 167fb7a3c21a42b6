/*
 * Pairs an up-down control with a text box, so that its arrows rewrite the number in the box. The
 * arrows are created first, then tied to the box, and only then given range, position and step,
 * since setting the position writes into the box.
 */
#include "ui/NumberArrows.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tovimo::ui {

namespace {

HWND CreateArrows(HWND parent, DWORD style, RECT at) {
  return CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_NOTHOUSANDS | style,
                         at.left, at.top, at.right - at.left, at.bottom - at.top, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

HWND CreateBeside(HWND box) {
  HWND parent = GetParent(box);
  RECT r;
  GetWindowRect(box, &r);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  // A box from x 10 to 60 gets arrows from 61 to 77.
  const int left = r.left < r.right ? r.right : r.left;  // the box's far side, mirrored parents included
  const int top = std::min(r.top, r.bottom);
  return CreateArrows(parent, 0, {left + 1, top, left + 1 + 16, top + std::abs(r.bottom - r.top)});
}

// Text is read as a leading integer and clamped: in a range of 0 to 100, "250" gives 100 and an
// empty box gives 0.
int BoxNumber(HWND box, int min, int max) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  try {
    return std::clamp(std::stoi(text), min, max);
  } catch (const std::logic_error&) {  // no number, or none an int holds
    return min;
  }
}

}  // namespace

HWND AttachNumberArrows(HWND box, const NumberArrowsArgs& args) {
  const bool inside = args.place == NumberArrowsArgs::Place::Inside;
  // The inside arrows need no rectangle, because UDS_ALIGNRIGHT places them when the box becomes
  // their buddy.
  HWND arrows = inside ? CreateArrows(GetParent(box), UDS_ALIGNRIGHT | UDS_ARROWKEYS, {}) : CreateBeside(box);
  if (!arrows) return nullptr;
  SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(box), 0);
  SendMessageW(arrows, UDM_SETRANGE32, args.min, args.max);
  // Set from the box's own number, so text within the range stays as it is.
  if (inside) SendMessageW(arrows, UDM_SETPOS32, 0, BoxNumber(box, args.min, args.max));
  if (args.step > 0) {
    // One entry from second 0 replaces the whole acceleration table, so the step stays constant
    // while an arrow is held.
    UDACCEL accel{0, static_cast<UINT>(args.step)};
    SendMessageW(arrows, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  }
  return arrows;
}

}  // namespace tovimo::ui
