#include "ui/CheckBox.h"

#include "ui/Handler.h"

namespace tovimo::ui {

bool CheckBox::Create(const CreateArgs& args) {
  return CreateWindowFor({L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | args.style, 0, args.parent,
                          args.bounds, args.text});
}

bool CheckBox::Checked() const { return hwnd_ && SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  if (!hwnd_ || checked == Checked()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  RunHandler(onClick);
}

bool CheckBox::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  if (!Writing()) RunHandler(onClick);
  return true;
}

}  // namespace tovimo::ui
