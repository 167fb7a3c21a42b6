/*
 * Keeps one notification-area icon in step with the fields of this class. The constructor makes
 * the hidden window first, because the shell needs its handle in data_ to send mouse messages
 * back; WindowProc finds the object through the window's user data and OnCallback raises the
 * matching event. Icon and tooltip are kept apart from data_, so both can be set before the icon
 * is shown, and SetVisible puts them in when it adds the entry.
 */
#include "shell/TrayIcon.h"

#include <shellapi.h>

#include <cstdlib>

namespace shell {
namespace {

constexpr wchar_t kTrayIconClass[] = L"TovimoTrayIcon";
// The tooltip field of the original record held 64 single-byte characters with the terminating zero.
constexpr size_t kToolTipLimit = 63;

void RegisterTrayIconClass(WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kTrayIconClass;
  RegisterClassExW(&wc);  // a second registration fails harmlessly
}

std::wstring Trim(const std::wstring& text) {
  size_t first = text.find_first_not_of(L' ');
  // Text of spaces alone has no first character to start from and becomes empty.
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

TrayIcon::TrayIcon() {
  RegisterTrayIconClass(&TrayIcon::WindowProc);
  window_ = CreateWindowExW(0, kTrayIconClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                            this);
  data_.cbSize = sizeof(data_);
  data_.hWnd = window_;
  data_.uCallbackMessage = kCallbackMessage;
}

TrayIcon::~TrayIcon() {
  // The entry is deleted while the window it reports to still exists.
  if (visible_) notify(NIM_DELETE, &data_);
  if (window_) DestroyWindow(window_);
}

void TrayIcon::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible) {
    notify(NIM_DELETE, &data_);
    return;
  }
  // The remainder is 0 to 65534, so the identifier lies between 1 and 65535 and is not zero. Later
  // changes and the deletion use the same one, as it stays in data_.
  data_.uID = static_cast<UINT>(std::rand() % 65535) + 1;
  data_.uFlags = NIF_MESSAGE;
  data_.hIcon = icon_;
  // The flags tell the shell which fields to read, so a missing icon or an empty tooltip is left
  // out.
  if (icon_) data_.uFlags |= NIF_ICON;
  FillToolTip();
  if (!toolTip_.empty()) data_.uFlags |= NIF_TIP;
  notify(NIM_ADD, &data_);
}

void TrayIcon::SetIcon(HICON icon) {
  // Only the handle is kept and it is not destroyed here, so it must stay valid while the icon is
  // in use. On a hidden entry it waits for SetVisible.
  icon_ = icon;
  if (!icon) {
    SetVisible(false);
    return;
  }
  if (visible_) {
    data_.hIcon = icon;
    data_.uFlags = NIF_ICON;
    notify(NIM_MODIFY, &data_);
  }
}

void TrayIcon::SetToolTipText(const std::wstring& text) {
  toolTip_ = Trim(text);
  FillToolTip();
  data_.uFlags = NIF_TIP;
  notify(NIM_MODIFY, &data_);
}

void TrayIcon::FillToolTip() {
  std::wstring shown = toolTip_.substr(0, kToolTipLimit);
  // The count includes the terminating zero: 63 characters are copied with a count of 64. toolTip_
  // itself keeps the full trimmed text.
  lstrcpynW(data_.szTip, shown.c_str(), static_cast<int>(shown.size() + 1));
}

void TrayIcon::OnCallback(UINT mouseMessage) {
  switch (mouseMessage) {
    case WM_LBUTTONUP:
      if (onClick) onClick();
      break;
    case WM_LBUTTONDBLCLK:
      if (onDoubleClick) onDoubleClick();
      break;
    case WM_RBUTTONUP:
      if (onMouseUp) onMouseUp(2);
      break;
    case WM_MOUSEMOVE:
      if (onMouseMove) onMouseMove();
      break;
    default:
      break;
  }
}

LRESULT CALLBACK TrayIcon::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    // The object pointer given to CreateWindowExW is stored at creation, so that later messages
    // can reach the object.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (msg == kCallbackMessage) {
    if (auto* self = reinterpret_cast<TrayIcon*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
      self->OnCallback(static_cast<UINT>(LOWORD(lParam)));
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace shell
