/*
 * Keeps radio buttons exclusive through group_, because a BS_RADIOBUTTON does not check itself
 * when clicked. A click goes through SetValue like a change by the program: this button is
 * checked, the others are cleared, then onClick runs.
 */
#include "shell/controls/OptionButton.h"

#include "ui/Handler.h"

namespace shell {

bool OptionButton::Create(const CreateArgs& args) {
  if (!CreateWindowFor({L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON, 0, args.parent, args.bounds, args.text}))
    return false;
  Check(args.selected);
  return true;
}

bool OptionButton::Value() const { return hwnd_ && SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void OptionButton::Check(bool on) {
  WriteScope quiet(*this);
  SendMessageW(hwnd_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void OptionButton::SetValue(bool selected) {
  if (!hwnd_ || selected == Value()) return;
  Check(selected);
  if (!selected) return;
  for (OptionButton* other : group_)
    if (other != this && other->hwnd_) other->Check(false);
  // Runs last, so the handler finds the group already settled.
  tovimo::ui::RunHandler(onClick);
}

bool OptionButton::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  if (!Writing()) SetValue(true);
  return true;
}

}  // namespace shell
