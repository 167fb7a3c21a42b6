#include "bridge/client/InputBoxText.h"

#include <algorithm>

namespace bridge {

namespace {

// Characters asked for at first: a typed line fits, and the box answers in one message.
constexpr std::size_t kFirstRead = 1024;

// SendMessageW answers 0 both for an empty box and for a window that is gone; only the latter says why.
bool WindowGone() { return GetLastError() == ERROR_INVALID_WINDOW_HANDLE; }

}  // namespace

std::optional<std::wstring> ReadInputBoxText(HWND box) {
  if (!box) return std::nullopt;
  std::wstring text(kFirstRead, L'\0');
  for (int read = 0;; ++read) {
    SetLastError(ERROR_SUCCESS);
    const LRESULT copied = SendMessageW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    if (copied <= 0) {
      if (WindowGone()) return std::nullopt;
      return std::wstring();
    }
    // A text that filled the room given may go on: its length is asked, once, and it is read whole.
    if (static_cast<std::size_t>(copied) + 1 < text.size() || read > 0) {
      text.resize(static_cast<std::size_t>(copied));
      return text;
    }
    const LRESULT length = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
    text.assign(static_cast<std::size_t>(std::max<LRESULT>(length, copied)) + 1, L'\0');
  }
}

}  // namespace bridge
