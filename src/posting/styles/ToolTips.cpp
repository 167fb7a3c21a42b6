/*
 * Adds, changes and reads tips that are found again by their control's handle and its parent,
 * which Tool fills in the same way for each request. The tip window learns of the mouse through a
 * subclass on the control, which passes mouse messages on to it before the control handles them. A
 * control therefore has to keep its parent after its tip is added.
 */
#include "posting/styles/ToolTips.h"

#include <commctrl.h>

#include "ui/Subclass.h"

namespace posting {

HWND CreateToolTips(HWND owner) {
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

namespace {

constexpr UINT_PTR kRelayId = 0x54495053;  // "TIPS"

LRESULT CALLBACK RelayMouse(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR tips) {
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
    MSG relayed{hwnd, msg, wParam, lParam, 0, {}};
    SendMessageW(reinterpret_cast<HWND>(tips), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  }
  // The last message a window gets, so the subclass is taken off here and the message still goes
  // on down the chain.
  if (msg == WM_NCDESTROY) tovimo::ui::Unsubclass(hwnd, RelayMouse, kRelayId);
  return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam);
}

TOOLINFOW Tool(HWND control, wchar_t* text) {
  TOOLINFOW tool{};
  // The size older common controls accept as well.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_IDISHWND makes uId a window handle, so the tip covers the whole control and needs no
  // rectangle.
  tool.uFlags = TTF_IDISHWND | TTF_RTLREADING;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  return tool;
}

}  // namespace

bool AddToolTip(HWND tips, HWND control, const wchar_t* text) {
  if (!tips || !control) return false;
  TOOLINFOW tool = Tool(control, const_cast<wchar_t*>(text));
  // Without TTF_SUBCLASS the tip window sees no mouse by itself, so adding the tool counts as done
  // only when the relay is in place too.
  return SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0 && RelayMouseToTips(tips, control);
}

bool RelayMouseToTips(HWND tips, HWND control) {
  return tovimo::ui::Subclass(control, RelayMouse, kRelayId, reinterpret_cast<DWORD_PTR>(tips));
}

void SetToolTipText(HWND tips, HWND control, const std::wstring& text) {
  if (!tips || !control) return;
  // lpszText points to writable characters, which the const text cannot give.
  std::wstring copy = text;
  TOOLINFOW tool = Tool(control, copy.data());
  SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::wstring ToolTipText(HWND tips, HWND control) {
  if (!tips || !control) return {};
  // The buffer size goes in wParam; older common controls take up to 80 characters.
  std::wstring text(1024, L'\0');
  TOOLINFOW tool = Tool(control, text.data());
  SendMessageW(tips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  // Cuts the 1024 characters down to those before the first null; an untouched buffer becomes an
  // empty string.
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

}  // namespace posting
