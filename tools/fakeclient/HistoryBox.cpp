/*
 * Appends text to the end of a rich-edit history box. AppendHistoryLine does the inserting for all
 * the functions here: it puts the selection at the end and replaces it with plain text, or streams
 * in RTF through ReadRtf when a paragraph is long.
 */
#include "HistoryBox.h"

#include <richedit.h>

#include <algorithm>
#include <string>

#include "ShortRunsRtf.h"
#include "StandInTexts.h"

namespace fakeclient {

namespace {

struct RtfSource {
  std::string rtf;
  std::size_t position = 0;
};

DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<RtfSource*>(cookie);
  // Gives no more than is left; a count of 0 tells the rich edit that the stream has ended. For
  // 10000 bytes asked for in pieces of 4096, the counts are 4096, 4096, 1808 and 0.
  const std::size_t count = std::min(static_cast<std::size_t>(wanted), source->rtf.size() - source->position);
  std::copy_n(source->rtf.data() + source->position, count, buffer);
  source->position += count;
  *given = static_cast<LONG>(count);
  return 0;
}

}  // namespace

void AppendHistoryLine(HWND box, std::wstring_view text) {
  GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
  const LRESULT end = SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
  SendMessageW(box, EM_SETSEL, end, end);
  const std::wstring paragraph = std::wstring(text) + L"\r";
  if (!HoldsLongParagraph(paragraph)) {
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(paragraph.c_str()));
    return;
  }
  RtfSource source{ShortRunsRtf(paragraph)};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadRtf};
  // SFF_SELECTION inserts at the caret; without it the stream would replace the whole history.
  SendMessageW(box, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));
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
