#include "bridge/client/ClipboardOwner.h"

namespace bridge {

bool ClipboardOwnedByProcessOf(HWND window) {
  DWORD process = 0, owner = 0;
  if (window) GetWindowThreadProcessId(window, &process);
  if (const HWND owning = GetClipboardOwner()) GetWindowThreadProcessId(owning, &owner);
  return process != 0 && owner == process;
}

std::optional<std::wstring> ReadClipboardText() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
      const SIZE_T capacity = GlobalSize(data) / sizeof(wchar_t);
      std::size_t length = 0;
      while (length < capacity && characters[length]) ++length;
      text.emplace(characters, length);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace bridge
