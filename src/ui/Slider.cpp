/*
 * Wraps a trackbar and reports its changes of position. The control itself holds the position,
 * while last_ holds the one already accounted for, which scroll messages and range changes are
 * compared against. Scroll messages that arrive during a write from code are ignored, as SetValue
 * runs the handler itself.
 */
#include "ui/Slider.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/Handler.h"

namespace tovimo::ui {

bool Slider::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS | (args.vertical ? TBS_VERT : TBS_HORZ) | args.style;
  if (!CreateWindowFor({TRACKBAR_CLASSW, style, 0, args.parent, args.bounds, std::wstring()})) return false;
  SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, args.min);
  SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, args.max);
  SendMessageW(hwnd_, TBM_SETPOS, TRUE, args.value);
  // Read back because the control clamps: with a range of 0 to 10 and a value of 15, last_ becomes
  // 10.
  last_ = Value();
  return true;
}

int Slider::Value() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0)) : 0; }
int Slider::Min() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TBM_GETRANGEMIN, 0, 0)) : 0; }
int Slider::Max() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TBM_GETRANGEMAX, 0, 0)) : 0; }

void Slider::SetValue(int value) {
  if (!hwnd_) return;
  // std::clamp needs ordered bounds, hence the inner std::max.
  value = std::clamp(value, Min(), std::max(Min(), Max()));
  if (value == Value()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, value);
  }
  // Stored before the handler runs, so a scroll message arriving meanwhile does not report the
  // same position again.
  last_ = Value();
  RunHandler({"slider value change", hwnd_}, onValueChanged);
}

void Slider::SetRange(int min, int max) {
  if (!hwnd_) return;
  SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, min);
  SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, max);
  // The control clamps its position into the new range; that is a change like any other.
  if (Value() != last_) {
    last_ = Value();
    RunHandler({"slider value change", hwnd_}, onValueChanged);
  }
}

// A drag sends its moves as TB_THUMBTRACK and ends with TB_THUMBPOSITION, then TB_ENDTRACK.
bool Slider::OnScroll(WORD code) {
  if (Writing()) return true;
  if (code == TB_THUMBTRACK) dragging_ = true;
  int value = Value();
  if (value != last_) {
    last_ = value;
    RunHandler({"slider value change", hwnd_}, onValueChanged);
  }
  // The first end code clears the flag, so the second does not report the drag's end again. Keys
  // also end in TB_ENDTRACK, but without a drag.
  if (dragging_ && (code == TB_THUMBPOSITION || code == TB_ENDTRACK)) {
    dragging_ = false;
    RunHandler({"slider drag end", hwnd_}, onDragEnded);
  }
  return true;
}

}  // namespace tovimo::ui
