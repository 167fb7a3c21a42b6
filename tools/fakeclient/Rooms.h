#pragma once
// The stand-in's rooms: each a top-level window with the client's tree of splitters and panes.
#include <windows.h>

#include <string>
#include <string_view>

namespace fakeclient {

// Older: the older client's room window, which holds only the nick list (no chat panes).
enum class RoomLayout { Plain, Container, Older };

struct Room {
  std::wstring title;
  HWND window = nullptr;
  HWND input = nullptr;
  HWND history = nullptr;
  HWND nicks = nullptr;
  // How long after the user's Enter the room shows his line (a client that waits for its server's echo); his box
  // empties at once.
  int lineDelayMs = 0;
};

void RegisterRoomClasses(HINSTANCE instance);
Room* OpenRoom(std::wstring_view title, RoomLayout layout);
Room* FindRoom(std::wstring_view title);
Room* RoomOfWindow(HWND anyWindowInside);
void CloseRoom(std::wstring_view title);

const std::wstring& OwnNick();
void SetOwnNick(std::wstring nick);

}  // namespace fakeclient
