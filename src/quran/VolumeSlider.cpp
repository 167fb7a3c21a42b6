/*
 * Wraps a Windows trackbar and runs onClick when its position changes, from code or from the
 * user's move, with last_ holding the value last reported so that a repeated position stays
 * silent.
 */
#include "quran/VolumeSlider.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "ui/Handler.h"

namespace quran {

bool VolumeSlider::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  const std::wstring noText;
  if (!CreateWindowFor({TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_NOTICKS, 0, parent, bounds, noText})) return false;
  SendMessageW(hwnd_, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
  return true;
}

int VolumeSlider::Value() const { return static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0)); }

void VolumeSlider::SetValue(int value) {
  value = std::clamp(value, 0, 100);
  SendMessageW(hwnd_, TBM_SETPOS, TRUE, value);
  if (value == last_) return;
  // Stored before the handler runs, so a handler that sets the same value again ends at the test
  // above instead of calling itself.
  last_ = value;
  tovimo::ui::RunHandler(onClick);
}

bool VolumeSlider::OnScroll(WORD) {
  const int value = Value();
  if (value != last_) {
    last_ = value;
    tovimo::ui::RunHandler(onClick);
  }
  return true;
}

}  // namespace quran
