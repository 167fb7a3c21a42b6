#pragma once
// Who set the clipboard last, and the text it holds, read without keeping it: what tells the user's cut of the
// room's input box (set by the client's own process) from a clipboard another program set. Neither costs the client
// a message: the owner is the system's record, and the text, read only where another program set it, is rendered,
// when it must be, by that program, asked first whether it answers at all.
#include <windows.h>

#include <optional>
#include <string>

namespace bridge {

// Whether a window of window's process owns the clipboard (it set it last); false for a null window, or when
// nobody owns it (it was only emptied).
bool ClipboardOwnedByProcessOf(HWND window);
// The clipboard's text; nothing when it holds none, another program holds it open right now (no wait), or its owner
// does not answer within 50 ms (a text it renders only when asked would hold the caller until it does).
std::optional<std::wstring> ReadClipboardText();

}  // namespace bridge
