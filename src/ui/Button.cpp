/*
 * Wraps a push button so that a user's click, arriving through OnCommand, and a click from code
 * run the same handler; a click notified during a write is consumed without running it.
 */
#include "ui/Button.h"

#include "ui/Handler.h"

namespace tovimo::ui {

bool Button::Create(const CreateArgs& args) {
  return CreateWindowFor({L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | args.style, 0, args.parent,
                          args.bounds, args.text});
}

void Button::Click() { RunHandler({"button click", hwnd_}, onClick); }

bool Button::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  if (!Writing()) RunHandler({"button click", hwnd_}, onClick);
  return true;
}

}  // namespace tovimo::ui
