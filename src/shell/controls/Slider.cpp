/*
 * Wraps a trackbar and runs onChange when its position changes. last_ is the position last
 * reported; SetValue and OnScroll both compare with it, so scroll messages that leave the position
 * as it was report nothing.
 */
#include "shell/controls/Slider.h"

#include <commctrl.h>

#include "ui/Handler.h"

namespace shell {

bool Slider::Create(const CreateArgs& args) {
  static const std::wstring kNoText;
  if (!CreateWindowFor({TRACKBAR_CLASSW, WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS, 0, args.parent,
                        args.bounds, kNoText}))
    return false;
  min_ = args.min;
  max_ = args.max;
  SendMessageW(hwnd_, TBM_SETRANGE, TRUE, MAKELPARAM(min_, max_));
  SendMessageW(hwnd_, TBM_SETPOS, TRUE, args.value);
  // Read back from the control, because a trackbar moves a position outside its range to the
  // nearest end.
  last_ = Value();
  return true;
}

int Slider::Value() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0)) : 0; }

bool Slider::SetValue(int value) {
  if (!hwnd_ || value < min_ || value > max_) return false;
  if (value == last_) return true;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, value);
  }
  last_ = value;
  tovimo::ui::RunHandler(onChange);
  return true;
}

bool Slider::OnScroll(WORD) {
  int now = Value();
  if (Writing() || now == last_) return true;
  last_ = now;
  tovimo::ui::RunHandler(onChange);
  return true;
}

}  // namespace shell
