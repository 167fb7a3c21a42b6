/*
 * Wraps a static control, running one handler when code changes its text and another when the user
 * clicks it.
 */
#include "ui/Label.h"

#include "ui/Handler.h"

namespace tovimo::ui {

bool Label::Create(const CreateArgs& args) {
  DWORD align = args.align == Align::Right ? SS_RIGHT : args.align == Align::Center ? SS_CENTER : SS_LEFT;
  // Without SS_NOTIFY the control would send no STN_CLICKED and onClick would never run;
  // SS_NOPREFIX shows an & as written.
  return CreateWindowFor(
      {L"STATIC", WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | align | args.style, 0, args.parent, args.bounds, args.text});
}

void Label::SetText(const std::wstring& text) {
  if (text == Text()) return;
  WriteWindowText(text);
  RunHandler({"label text change", hwnd_}, onTextChanged);
}

bool Label::OnCommand(WORD code) {
  if (code != STN_CLICKED) return false;
  RunHandler({"label click", hwnd_}, onClick);
  return true;
}

}  // namespace tovimo::ui
