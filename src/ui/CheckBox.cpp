/*
 * Keeps no copy of the check state: the window holds it and Value asks for it. SetValue writes a
 * change under a WriteScope and then runs onClick itself, while a user's click reaches OnCommand
 * after the box has already changed.
 */
#include "ui/CheckBox.h"

#include "ui/Handler.h"

namespace tovimo::ui {

bool CheckBox::Create(const CreateArgs& args) {
  if (!CreateWindowFor({L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE | args.style, 0, args.parent, args.bounds,
                        args.text}))
    return false;
  // BM_SETCHECK sends no click notification, so the starting value runs no handler.
  SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(args.value), 0);
  return true;
}

int CheckBox::Value() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, BM_GETCHECK, 0, 0)) : 0; }

bool CheckBox::SetValue(int value) {
  if (value < 0 || value > 2 || !hwnd_) return false;
  // Compared before the write, so setting 1 on a checked box succeeds without running onClick.
  if (value == Value()) return true;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
  RunHandler({"check box click", hwnd_}, onClick);
  return true;
}

bool CheckBox::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  // The box's own click cycles through the greyed state too; the user's click knows only on and off.
  if (Value() == BST_INDETERMINATE) SendMessageW(hwnd_, BM_SETCHECK, BST_UNCHECKED, 0);
  if (!Writing()) RunHandler({"check box click", hwnd_}, onClick);
  return true;
}

}  // namespace tovimo::ui
