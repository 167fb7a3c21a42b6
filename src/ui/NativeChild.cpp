/*
 * Runs InitUi before it creates the child window, then sends the window the layer's font; when
 * creation fails, the font is skipped and the caller gets null.
 */
#include "ui/NativeChild.h"

#include "ui/Control.h"
#include "ui/UiInit.h"

namespace tovimo::ui {

HWND CreateNativeChild(HWND parent, const wchar_t* className, DWORD style, const Rect& bounds) {
  InitUi();
  HWND hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, className, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, bounds.x,
                              bounds.y, bounds.width, bounds.height, parent, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
  if (hwnd) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
  return hwnd;
}

}  // namespace tovimo::ui
