#include "HistoryTrim.h"

#include <richedit.h>

#include <algorithm>
#include <string>

namespace fakeclient {

namespace {

// The box's characters from its start up to count positions; a paragraph end is one position in the box, which
// some rich edits give as CR LF.
std::wstring LeadingText(HWND box, long count) {
  std::wstring text(static_cast<std::size_t>(count) * 2 + 1, L'\0');
  TEXTRANGEW range{{0, count}, text.data()};
  text.resize(SendMessageW(box, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
  return text;
}

// The position just after the lines-th paragraph end, or -1 when the first count positions hold fewer.
long AfterLines(const std::wstring& text, int lines) {
  long position = 0;
  for (std::size_t i = 0; i < text.size(); ++i, ++position) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    if ((text[i] == L'\r' || text[i] == L'\n') && --lines == 0) return position + 1;
  }
  return -1;
}

}  // namespace

void ClearHistory(HWND box) { SetWindowTextW(box, L""); }

void DropOldestLines(HWND box, int lines) {
  if (lines <= 0) return;
  GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
  const long total = static_cast<long>(SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
  long end = -1;
  for (long count = 4096; end < 0; count *= 2) {
    const long read = std::min(count, total);
    end = AfterLines(LeadingText(box, read), lines);
    if (end < 0 && read == total) end = total;
  }
  SendMessageW(box, EM_SETSEL, 0, end);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

}  // namespace fakeclient
