#pragma once
#include <windows.h>

namespace fakeclient {

// Makes a rich-edit box the room's input box: a text set with WM_SETTEXT that begins with "{\rtf" loads as
// RTF (the rich-edit control does that) and is remembered; an Enter key-down sends the box's content to
// the room: it is recorded, the box is emptied, and it appears in the history as "<own nick>: <text>", at once or
// the room's lineDelayMs later. A key-down sent from another thread is the program's; one from the keyboard is the
// user's.
void MakeInputBox(HWND box);
// The user's Enter key in box: sends what he typed as the key-down from the keyboard does.
void PressEnter(HWND box);
// The user's cut of his whole draft (Ctrl+A, Ctrl+X): the box's own cut, which sets the clipboard from this process.
void CutDraft(HWND box);

}  // namespace fakeclient
