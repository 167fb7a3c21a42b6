#include "HistoryBox.h"

#include <richedit.h>

#include <string>

#include "StandInTexts.h"

namespace fakeclient {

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
