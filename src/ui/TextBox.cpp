#include "ui/TextBox.h"

#include "ui/Handler.h"

namespace tovimo::ui {

bool TextBox::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | args.style;
  style |= args.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
  if (args.readOnly) style |= ES_READONLY;
  if (args.rightAligned) style |= ES_RIGHT;
  if (args.verticalScroll) style |= WS_VSCROLL;
  return CreateWindowFor({L"EDIT", style, WS_EX_CLIENTEDGE, args.parent, args.bounds, args.text});
}

void TextBox::SetText(const std::wstring& text) {
  if (text == Text()) return;
  WriteWindowText(text);
  RunHandler(onTextChanged);
}

void TextBox::SetReadOnly(bool readOnly) {
  if (hwnd_) SendMessageW(hwnd_, EM_SETREADONLY, readOnly, 0);
}

int TextBox::SelStart() const {
  DWORD start = 0;
  if (hwnd_) SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

int TextBox::SelLength() const {
  DWORD start = 0, end = 0;
  if (hwnd_) SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TextBox::Select(int start, int length) {
  if (hwnd_) SendMessageW(hwnd_, EM_SETSEL, start, start + length);
}

bool TextBox::OnCommand(WORD code) {
  if (code != EN_CHANGE) return false;
  if (!Writing()) RunHandler(onTextChanged);
  return true;
}

}  // namespace tovimo::ui
