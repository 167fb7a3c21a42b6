/*
 * Wraps a native three-state button and reports through onClick both a user's click and a change
 * made by SetValue. SetValue writes inside a WriteScope and OnCommand runs no handler while one is
 * open, so one change is reported once.
 */
#include "shell/controls/CheckBox.h"

#include "ui/Handler.h"

namespace shell {

bool CheckBox::Create(const CreateArgs& args) {
  if (!CreateWindowFor({L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE, 0, args.parent, args.bounds, args.text}))
    return false;
  // Sent directly rather than through SetValue, so the initial value runs no onClick.
  SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(args.value), 0);
  return true;
}

int CheckBox::Value() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, BM_GETCHECK, 0, 0)) : 0; }

bool CheckBox::SetValue(int value) {
  if (value < 0 || value > 2 || !hwnd_) return false;
  if (value == Value()) return true;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
  tovimo::ui::RunHandler(onClick);
  return true;
}

bool CheckBox::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  // A user's click cycles through the greyed state too; the program's boxes know only on and off.
  if (Value() == BST_INDETERMINATE) SendMessageW(hwnd_, BM_SETCHECK, BST_UNCHECKED, 0);
  if (!Writing()) tovimo::ui::RunHandler(onClick);
  return true;
}

}  // namespace shell
