#pragma once
// Reading what the user has typed into a room's input box, from outside the client: nobody else types there, and
// the client empties the box as it sends, so a text followed by an empty box tells what the user sent.
#include <windows.h>

#include <optional>
#include <string>

namespace bridge {

// The input box's text as the box gives it (a paragraph end as CR LF); empty when the box is empty; nothing when
// box is null or no longer a window. A disabled box (the program disables it while it posts) answers the same.
// Cost to the client's window thread: one message (WM_GETTEXT) for a text of up to a thousand characters, two more
// for a longer one (its length, then the whole text); what that costs is measured by bench_client_load. A text that
// grows meanwhile comes back cut at the length asked: the next read sees the rest.
std::optional<std::wstring> ReadInputBoxText(HWND box);

}  // namespace bridge
