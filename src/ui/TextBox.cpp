#include "ui/TextBox.h"

#include <commctrl.h>

#include <utility>

#include "ui/Handler.h"
#include "ui/Subclass.h"

namespace tovimo::ui {

bool TextBox::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | args.style;
  style |= args.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
  if (args.readOnly) style |= ES_READONLY;
  if (args.rightAligned) style |= ES_RIGHT;
  if (args.verticalScroll) style |= WS_VSCROLL;
  if (!CreateWindowFor({L"EDIT", style, WS_EX_CLIENTEDGE, args.parent, args.bounds, args.text})) return false;
  // Keys go to the edit window itself, not to its parent: it is subclassed to see them.
  return Subclass(hwnd_, KeyProc, 0, 0);
}

void TextBox::SetText(const std::wstring& text) {
  if (text == Text()) return;
  WriteWindowText(text);
  TextChanged(false);
}

void TextBox::TextChanged(bool typed) {
  const HWND window = hwnd_;
  const bool outer = std::exchange(changeTyped_, typed);
  RunHandler({"text box text change", window}, onTextChanged);
  // The handler may have closed the box's window.
  if (FromHwnd(window) == this) changeTyped_ = outer;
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
  if (!Writing()) TextChanged(true);
  return true;
}

bool TextBox::KeyDown(UINT key) {
  if (!onKeyDown) return false;
  auto handler = onKeyDown;
  try {
    const HandlerUnderWay underWay;
    return handler(key);
  } catch (...) {
    LogHandlerFailure({"text box key", hwnd_});  // the key then goes on to the box
    return false;
  }
}

LRESULT CALLBACK TextBox::KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Only TextBox windows carry this subclass; a window whose object is gone has no control any more.
  auto box = [hwnd] { return static_cast<TextBox*>(FromHwnd(hwnd)); };
  if (msg == WM_KEYDOWN && box()) {
    const bool swallow = box()->KeyDown(static_cast<UINT>(wParam));
    if (TextBox* still = box()) still->swallowCharacter_ = swallow;
    if (swallow) return 0;
  } else if (msg == WM_CHAR && box() && box()->swallowCharacter_) {
    box()->swallowCharacter_ = false;
    return 0;
  } else if (msg == WM_NCDESTROY) {
    Unsubclass(hwnd, KeyProc, 0);
  }
  return CallNextProcedure(hwnd, msg, wParam, lParam);
}

}  // namespace tovimo::ui
