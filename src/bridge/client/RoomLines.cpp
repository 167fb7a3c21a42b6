#include "bridge/client/RoomLines.h"

#include <richedit.h>

#include <cstring>

#include "bridge/client/ClientWindows.h"
#include "bridge/client/CodePage1256.h"
#include "bridge/roomtext/ParagraphLines.h"

namespace bridge {

namespace {

constexpr WORD kLineCapacity = 256;
// Paragraphs above the closing line of a whisper block: its message, and its header.
constexpr int kWhisperMessageAbove = 1;
constexpr int kWhisperHeaderAbove = 3;

int LineCount(HWND box) { return static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)); }

std::wstring ReadLineAt(HWND box, int line) {
  if (!box || line < 0) return {};
  char buffer[kLineCapacity];
  std::memset(buffer, ' ', sizeof buffer);
  std::memcpy(buffer, &kLineCapacity, sizeof kLineCapacity);
  LRESULT copied = SendMessageA(box, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer));
  if (copied <= 0) return {};
  if (copied > kLineCapacity) copied = kLineCapacity;
  return FromCodePage1256(std::string_view(buffer, copied));
}

// A display line ends its paragraph when the next line starts past its own characters: the paragraph end
// lies between them. Only character positions cross the process boundary here, which always works.
bool EndsParagraph(HWND box, int line) {
  const LRESULT start = SendMessageW(box, EM_LINEINDEX, line, 0);
  const LRESULT next = SendMessageW(box, EM_LINEINDEX, line + 1, 0);
  if (start < 0 || next < 0) return true;
  const LRESULT length = SendMessageW(box, EM_LINELENGTH, start, 0);
  return next - start > length;
}

// The paragraph `above` paragraphs before the newest one, whole.
std::wstring ReadParagraphAboveNewest(HWND box, int above) {
  if (!box) return {};
  return JoinParagraphLines(
      LineCount(box) - 2, [box](int line) { return EndsParagraph(box, line); },
      [box](int line) { return ReadLineAt(box, line); }, above);
}

}  // namespace

std::wstring ReadRoomLine(HWND box, int back) {
  if (!box) return {};
  return ReadLineAt(box, LineCount(box) - back);
}

std::wstring ReadNewestRoomLine(HWND box) { return ReadParagraphAboveNewest(box, 0); }

std::wstring CaptureLastRoomLine(std::wstring_view chooserText) {
  return ReadNewestRoomLine(FindRoomHistoryBox(FindRoomWindow(chooserText), PanePath::Current));
}

std::wstring CaptureWhisperMessageLine(const RoomState& state) {
  return ReadParagraphAboveNewest(FindRoomHistoryBox(FindRoomWindow(state.RoomTitle), PanePath::Older),
                                  kWhisperMessageAbove);
}

std::wstring CaptureWhisperHeaderLine(const RoomState& state) {
  return ReadParagraphAboveNewest(FindRoomHistoryBox(FindRoomWindow(state.RoomTitle), PanePath::Older),
                                  kWhisperHeaderAbove);
}

}  // namespace bridge
