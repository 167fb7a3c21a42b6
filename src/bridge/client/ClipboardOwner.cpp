#include "bridge/client/ClipboardOwner.h"

namespace bridge {

namespace {

// How long the owner of the clipboard may take to answer before its text is left unread.
constexpr UINT kOwnerAnswerMilliseconds = 50;

// A text its owner renders only when asked (delayed rendering, as a remote desktop's clipboard does) is asked for by
// GetClipboardData, which waits up to 30 s for the owner: one that does not answer at once is not asked.
bool OwnerAnswers() {
  const HWND owner = GetClipboardOwner();
  if (!owner || GetWindowThreadProcessId(owner, nullptr) == GetCurrentThreadId()) return true;
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(owner, WM_NULL, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, kOwnerAnswerMilliseconds,
                             &result) != 0;
}

}  // namespace

bool ClipboardOwnedByProcessOf(HWND window) {
  DWORD process = 0, owner = 0;
  if (window) GetWindowThreadProcessId(window, &process);
  if (const HWND owning = GetClipboardOwner()) GetWindowThreadProcessId(owning, &owner);
  return process != 0 && owner == process;
}

std::optional<std::wstring> ReadClipboardText() {
  if (!OwnerAnswers() || !OpenClipboard(nullptr)) return std::nullopt;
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
