#pragma once
// What may happen to the history besides appends: the user clears it, or a client that keeps a bounded history
// drops its oldest lines.
#include <windows.h>

namespace fakeclient {

void ClearHistory(HWND box);
// Drops the history's first lines paragraphs, whole; all of it when it has fewer.
void DropOldestLines(HWND box, int lines);
// Drops the history's oldest whole paragraphs that hold at least characters characters, as a client that keeps a
// bounded number of characters drops them when a message comes; all of it when it holds fewer.
void DropOldestCharacters(HWND box, long characters);
// Drops the oldest half of the history's characters, in whole paragraphs, as a client that halves a full history.
void DropOldestHalf(HWND box);

}  // namespace fakeclient
