#include "HistoryBox.h"

#include <richedit.h>

#include <string>

#include "StandInTexts.h"

namespace fakeclient {

namespace {

WNDPROC richEditProc = nullptr;

LRESULT CopyLine(HWND box, WPARAM line, LPARAM lParam) {
  auto* buffer = reinterpret_cast<wchar_t*>(lParam);
  const WORD capacity = *reinterpret_cast<WORD*>(buffer);
  if (capacity == 0) return 0;
  std::wstring text(0x10000, L'\0');
  *reinterpret_cast<WORD*>(text.data()) = 0xFFFF;
  const LRESULT length = CallWindowProcW(richEditProc, box, EM_GETLINE, line, reinterpret_cast<LPARAM>(text.data()));
  const LRESULT copied = length < capacity ? length : capacity;
  text.copy(buffer, copied);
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
  const std::wstring nick(sender);
  AppendHistoryLine(box, nick + kWhisperHeaderSuffix);
  AppendHistoryLine(box, kWhisperBegin);
  AppendHistoryLine(box, nick + kNickSeparator + std::wstring(message));
  AppendHistoryLine(box, kWhisperEnd);
}

}  // namespace fakeclient
