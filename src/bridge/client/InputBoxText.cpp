#include "bridge/client/InputBoxText.h"

namespace bridge {

namespace {

// SendMessageW answers 0 both for an empty box and for a window that is gone; only the latter says why.
bool WindowGone() { return GetLastError() == ERROR_INVALID_WINDOW_HANDLE; }

}  // namespace

std::optional<std::wstring> ReadInputBoxText(HWND box) {
  if (!box) return std::nullopt;
  SetLastError(ERROR_SUCCESS);
  const LRESULT length = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) {
    if (WindowGone()) return std::nullopt;
    return std::wstring();
  }
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  if (copied <= 0 && WindowGone()) return std::nullopt;
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

}  // namespace bridge
