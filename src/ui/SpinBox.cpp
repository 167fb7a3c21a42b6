/*
 * Pairs a digits-only edit box with arrows, the text being the value. SetValue clamps, writes both
 * parts under a WriteScope and then runs the handler itself; typed changes arrive through
 * OnCommand and are reported unclamped.
 */
#include "ui/SpinBox.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/Handler.h"
#include "ui/NumberArrows.h"

namespace tovimo::ui {

bool SpinBox::Create(const CreateArgs& args) {
  min_ = args.min;
  max_ = std::max(args.min, args.max);
  int start = std::clamp(args.value, min_, max_);
  if (!CreateWindowFor({L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL | args.style,
                        WS_EX_CLIENTEDGE, args.parent, args.bounds, std::to_wstring(start)}))
    return false;
  arrows_ = AttachNumberArrows(hwnd_, {min_, max_, args.step});
  return true;
}

SpinBox::~SpinBox() {
  // The handle may outlast its window, so it is tested first.
  if (arrows_ && IsWindow(arrows_)) DestroyWindow(arrows_);
}

int SpinBox::Value() const {
  std::wstring text = WindowText();
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (const std::logic_error&) {  // no number, or none an int holds
    return 0;
  }
}

void SpinBox::SetValue(int value) {
  if (!hwnd_) return;
  value = std::clamp(value, min_, max_);
  std::wstring text = std::to_wstring(value);
  // Compares text, not numbers: a box showing 007 is still rewritten as 7.
  if (text == WindowText()) return;
  {
    WriteScope quiet(*this);
    if (arrows_) SendMessageW(arrows_, UDM_SETPOS32, 0, value);
    SetWindowTextW(hwnd_, text.c_str());
  }
  RunHandler({"spin box value change", hwnd_}, onValueChanged);
}

void SpinBox::SetRange(int min, int max) {
  min_ = min;
  // Keeps the bounds ordered for std::clamp: 5 and 3 become 5 and 5.
  max_ = std::max(min, max);
  if (arrows_) SendMessageW(arrows_, UDM_SETRANGE32, min_, max_);
  int value = Value();
  // With a new range of 0 to 10, a text of 50 becomes 10 and is reported; a text of 7 stays as it
  // is.
  if (value < min_ || value > max_) SetValue(value);
}

bool SpinBox::OnCommand(WORD code) {
  if (code != EN_CHANGE) return false;
  if (!Writing()) RunHandler({"spin box value change", hwnd_}, onValueChanged);
  return true;
}

}  // namespace tovimo::ui
