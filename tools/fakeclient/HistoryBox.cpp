#include "HistoryBox.h"

#include <richedit.h>

#include <string>

#include "StandInTexts.h"

namespace fakeclient {

namespace {

WNDPROC richEditProc = nullptr;

// Where a reader's EM_GETLINE buffer really is, and how many characters it holds.
struct LineBuffer {
  wchar_t* text;
  WORD capacity;
  WORD* replyCount;  // Wine's count of characters to send back; null when the buffer itself goes back
};

bool UnderWine() {
  static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

// Under Wine (8.0) an EM_GETLINE from another process reaches the window procedure in a fresh heap block of
// (capacity + 1) characters whose first word is left as the heap had it: the procedure's buffer starts one
// character in, its capacity word is stale too, and Wine's reply sends back as many characters as the
// block's first word says. A large stale value made the reply read past the block; where that ran into
// unmapped memory, Wine's write to its server came up short ("wine client error: partial write") and the
// stand-in ended. So for such a message the capacity comes from the block's size, and the block's first
// word gets the count actually copied. The stand-in's windows live on one thread: a message sent from
// another thread comes from another process.
LineBuffer ReaderBuffer(LPARAM lParam) {
  auto* text = reinterpret_cast<wchar_t*>(lParam);
  LineBuffer plain{text, *reinterpret_cast<WORD*>(text), nullptr};
  if (!UnderWine() || (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_REPLIED)) != ISMEX_SEND) return plain;
  auto* block = reinterpret_cast<WORD*>(text) - 1;
  if (!HeapValidate(GetProcessHeap(), 0, block)) return plain;
  const SIZE_T bytes = HeapSize(GetProcessHeap(), 0, block);
  if (bytes == static_cast<SIZE_T>(-1) || bytes < 2 * sizeof(WORD)) return plain;
  return LineBuffer{text, static_cast<WORD>(bytes / sizeof(WORD) - 1), block};
}

LRESULT CopyLine(HWND box, WPARAM line, LPARAM lParam) {
  const LineBuffer buffer = ReaderBuffer(lParam);
  LRESULT copied = 0;
  if (buffer.capacity > 0) {
    std::wstring text(0x10000, L'\0');
    *reinterpret_cast<WORD*>(text.data()) = 0xFFFF;
    const LRESULT length =
        CallWindowProcW(richEditProc, box, EM_GETLINE, line, reinterpret_cast<LPARAM>(text.data()));
    copied = length < buffer.capacity ? length : buffer.capacity;
    text.copy(buffer.text, copied);
  }
  if (buffer.replyCount) *buffer.replyCount = static_cast<WORD>(copied);
  return copied;
}

LRESULT CALLBACK HistoryProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == EM_GETLINE) return CopyLine(box, wParam, lParam);
  return CallWindowProcW(richEditProc, box, message, wParam, lParam);
}

}  // namespace

void MakeHistoryBox(HWND box) {
  richEditProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HistoryProc)));
}

void AppendHistoryLine(HWND box, std::wstring_view text) {
  GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
  const LRESULT end = SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
  SendMessageW(box, EM_SETSEL, end, end);
  const std::wstring paragraph = std::wstring(text) + L"\r";
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(paragraph.c_str()));
}

void AppendJoinNotice(HWND box, std::wstring_view nick) {
  AppendHistoryLine(box, kJoinPrefix + std::wstring(nick) + kJoinSuffix);
}

void AppendWhisper(HWND box, std::wstring_view sender, std::wstring_view message) {
  AppendWhisperBlock(box, std::wstring(sender) + kWhisperHeaderSuffix, message);
}

void AppendWhisperBlock(HWND box, std::wstring_view header, std::wstring_view message) {
  AppendHistoryLine(box, header);
  AppendHistoryLine(box, kWhisperBegin);
  AppendHistoryLine(box, message);
  AppendHistoryLine(box, kWhisperEnd);
}

}  // namespace fakeclient
