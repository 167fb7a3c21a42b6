#pragma once
// Finding the chat client's windows: a room by its title, and the boxes and list inside it along the
// fixed chain of child windows the client builds. A step that finds no window ends a lookup with nullptr.
#include <windows.h>

#include <string_view>

namespace bridge {

HWND FindRoomWindow(std::wstring_view title);
HWND FindClientMainWindow();

HWND FindRoomInputBox(HWND room);
HWND FindRoomHistoryBox(HWND room);
HWND FindRoomNickList(HWND room);

}  // namespace bridge
