/*
 * Makes a rich-edit box send its content to the room on Enter. InputProc remembers RTF that
 * arrives with WM_SETTEXT and hands an Enter key-down to SendToRoom, which records the post,
 * empties the box and passes the line to ShowLine. ShowLine appends it to the history at once or
 * parks it in delayedLines until a timer fires. The remembered RTF is kept for each box and used
 * up by the next post.
 */
#include "InputBox.h"

#include <richedit.h>

#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "HistoryBox.h"
#include "Records.h"
#include "Rooms.h"
#include "ShownPost.h"
#include "StandInTexts.h"
#include "bridge/richtext/RtfBytes.h"

namespace fakeclient {

namespace {

constexpr wchar_t kInputBoxFace[] = L"Tahoma";

// One original procedure serves all input boxes, which holds as long as they share a window class.
WNDPROC richEditProc = nullptr;
std::map<HWND, std::wstring> receivedRtf;
// Lines the room shows later, by their timer's id on the history box.
std::map<UINT_PTR, std::wstring> delayedLines;
UINT_PTR nextDelayedLine = 1;

void CALLBACK ShowDelayedLine(HWND history, UINT, UINT_PTR id, DWORD) {
  // A window timer repeats until it is killed, and this line is to be shown once.
  KillTimer(history, id);
  const auto line = delayedLines.find(id);
  if (line == delayedLines.end()) return;
  AppendHistoryLine(history, line->second);
  delayedLines.erase(line);
}

void ShowLine(const Room& room, std::wstring line) {
  if (room.lineDelayMs <= 0) {
    AppendHistoryLine(room.history, line);
    return;
  }
  // A fresh id for each line: setting a timer with an id in use on the same window would replace
  // it, and the lines of all rooms share one map.
  const UINT_PTR id = nextDelayedLine++;
  delayedLines[id] = std::move(line);
  SetTimer(room.history, id, static_cast<UINT>(room.lineDelayMs), &ShowDelayedLine);
}

std::wstring BoxText(HWND box) {
  GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
  const LRESULT size = SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
  std::wstring text(size + 1, L'\0');
  // The size is in bytes and includes the terminating null: 5 characters need 12 bytes. GT_DEFAULT
  // leaves a paragraph end as a single CR, so indexes in the text match positions in the box.
  GETTEXTEX get{static_cast<DWORD>((size + 1) * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
  text.resize(SendMessageW(box, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text.data())));
  return text;
}

Run FormatAt(HWND box, int position) {
  CHARRANGE range{position, position + 1};
  // The format can only be asked for a selection, so this moves the user's; SendToRoom empties the
  // box afterwards anyway.
  SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(box, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  Run run;
  run.start = position;
  run.length = 1;
  // -1 marks the automatic colour, since 0 is a real colour, black.
  run.colour = (format.dwEffects & CFE_AUTOCOLOR) ? -1 : static_cast<long>(format.crTextColor);
  // yHeight is in twentieths of a point: 240 gives 12, and a fraction of a point is cut off.
  run.size = static_cast<int>(format.yHeight / 20);
  run.bold = format.dwEffects & CFE_BOLD;
  run.italic = format.dwEffects & CFE_ITALIC;
  run.underline = format.dwEffects & CFE_UNDERLINE;
  return run;
}

std::vector<Run> Runs(HWND box, int length) {
  std::vector<Run> runs;
  for (int position = 0; position < length; ++position) {
    Run run = FormatAt(box, position);
    if (!runs.empty()) {
      Run& last = runs.back();
      // The probe takes over the last run's place and length, so that the comparison turns on the
      // format alone. Two bold characters and a regular one give a run at 0 of length 2 and a run
      // at 2 of length 1.
      Run probe = run;
      probe.start = last.start;
      probe.length = last.length;
      if (probe == last) {
        ++last.length;
        continue;
      }
    }
    runs.push_back(run);
  }
  return runs;
}

void SendToRoom(HWND box, bool byUser) {
  Room* room = RoomOfWindow(box);
  std::wstring text = BoxText(box);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  // The runs are read from the box, so this has to come before the box is emptied. Without
  // remembered RTF the record gets an empty string.
  PostRecord post{room ? room->title : std::wstring(), receivedRtf[box], text,
                  Runs(box, static_cast<int>(text.size())), byUser};
  receivedRtf.erase(box);
  Posts().push_back(std::move(post));
  SetWindowTextW(box, L"");
  if (room) ShowLine(*room, OwnNick() + kNickSeparator + ShownPost(text));
}

void RememberRtf(HWND box, LPARAM lParam) {
  // Looks at the bytes as they came: a wide string has a zero byte after its first brace and so
  // does not count as RTF.
  const char* bytes = reinterpret_cast<const char*>(lParam);
  if (!bytes || std::string_view(bytes).rfind("{\\rtf", 0) != 0) return;
  receivedRtf[box] = bridge::RtfBytesAsWide(bytes);
}

LRESULT CALLBACK InputProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) RememberRtf(box, lParam);
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    SendToRoom(box, !InSendMessage());
    return 0;
  }
  return CallWindowProcW(richEditProc, box, message, wParam, lParam);
}

}  // namespace

void MakeInputBox(HWND box) {
  // The client gives its input box a regular font. A rich-edit box never given one takes its defaults from
  // the stock System font, which is bold under Wine and sized from screen pixels; a post inherits them
  // wherever its RTF names no weight or size of its own.
  CHARFORMAT2W regular{};
  regular.cbSize = sizeof regular;
  regular.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_WEIGHT | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                   CFM_STRIKEOUT | CFM_COLOR;
  regular.dwEffects = CFE_AUTOCOLOR;
  regular.wWeight = FW_NORMAL;
  regular.yHeight = kInputBoxPoints * 20;
  regular.bCharSet = DEFAULT_CHARSET;
  wcscpy_s(regular.szFaceName, kInputBoxFace);
  SendMessageW(box, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&regular));
  richEditProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InputProc)));
}

void PressEnter(HWND box) { SendToRoom(box, true); }

void CutDraft(HWND box) {
  // 0 and -1 select the whole text, which WM_CUT then removes.
  SendMessageW(box, EM_SETSEL, 0, -1);
  SendMessageW(box, WM_CUT, 0, 0);
}

}  // namespace fakeclient
