#include "HistoryTrim.h"

#include <richedit.h>

#include <algorithm>
#include <string>

namespace fakeclient {

namespace {

long Length(HWND box) {
  GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
  return static_cast<long>(SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

// The box's characters from position from up to position to; a paragraph end is one position in the box, which
// some rich edits give as CR LF.
std::wstring RangeText(HWND box, long from, long to) {
  std::wstring text(static_cast<std::size_t>(to - from) * 2 + 1, L'\0');
  TEXTRANGEW range{{from, to}, text.data()};
  text.resize(SendMessageW(box, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
  return text;
}

// The position just after the lines-th paragraph end of text, which begins at position from; -1 when text holds
// fewer. lines: how many are still to pass, counted down.
long AfterLines(const std::wstring& text, long from, int& lines) {
  long position = from;
  for (std::size_t i = 0; i < text.size(); ++i, ++position) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    if ((text[i] == L'\r' || text[i] == L'\n') && --lines == 0) return position + 1;
  }
  return -1;
}

// The position just after the lines-th paragraph end from position from on; the box's end when it holds fewer.
long AfterLinesFrom(HWND box, long from, int lines) {
  const long total = Length(box);
  for (long count = 4096; from < total; count *= 2) {
    const long to = std::min(total, from + count);
    const long end = AfterLines(RangeText(box, from, to), from, lines);
    if (end >= 0) return end;
    from = to;
  }
  return total;
}

void DropBefore(HWND box, long end) {
  SendMessageW(box, EM_SETSEL, 0, end);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

}  // namespace

void ClearHistory(HWND box) { SetWindowTextW(box, L""); }

void DropOldestLines(HWND box, int lines) {
  if (lines > 0) DropBefore(box, AfterLinesFrom(box, 0, lines));
}

void DropOldestCharacters(HWND box, long characters) {
  if (characters > 0) DropBefore(box, AfterLinesFrom(box, characters - 1, 1));
}

void DropOldestHalf(HWND box) { DropOldestCharacters(box, Length(box) / 2); }

}  // namespace fakeclient
