/*
 * Wraps the native progress bar by sending it messages; while there is no window, Value gives 0
 * and the setters do nothing.
 */
#include "ui/ProgressBar.h"

#include <commctrl.h>

namespace tovimo::ui {

bool ProgressBar::Create(const CreateArgs& args) {
  return CreateWindowFor({PROGRESS_CLASSW, WS_VISIBLE | args.style, 0, args.parent, args.bounds, std::wstring()});
}

int ProgressBar::Value() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, PBM_GETPOS, 0, 0)) : 0; }

void ProgressBar::SetValue(int value) {
  if (hwnd_) SendMessageW(hwnd_, PBM_SETPOS, value, 0);
}

void ProgressBar::SetRange(int min, int max) {
  if (hwnd_) SendMessageW(hwnd_, PBM_SETRANGE32, min, max);
}

}  // namespace tovimo::ui
