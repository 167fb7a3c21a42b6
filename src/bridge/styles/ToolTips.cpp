/*
 * Creates a tip window and registers controls in it, each identified by its parent and own handle.
 */
#include "bridge/styles/ToolTips.h"

#include <commctrl.h>

namespace bridge {

HWND CreateToolTips(HWND owner) {
  // TTS_NOPREFIX keeps ampersands in a tip's text as written.
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

bool AddToolTip(HWND tips, HWND control, const wchar_t* text) {
  if (!tips || !control) return false;
  TOOLINFOW tool{};
  // The size older common controls accept as well.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_SUBCLASS lets the tip window watch the control's mouse messages itself, so the parent
  // relays none.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS | TTF_RTLREADING;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text);
  return SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

}  // namespace bridge
