#pragma once
// What may happen to the history besides appends: the user clears it, or a client that keeps a bounded history
// drops its oldest lines.
#include <windows.h>

namespace fakeclient {

void ClearHistory(HWND box);
// Drops the history's first lines paragraphs, whole; all of it when it has fewer.
void DropOldestLines(HWND box, int lines);

}  // namespace fakeclient
