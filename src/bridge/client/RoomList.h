#pragma once
// The open rooms of the client, attaching to one, and finding a room by the kind of its title.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "bridge/client/RoomState.h"

namespace bridge {

// Empties RoomTitle (posts stop; RoomAttached stays as it is) and returns the titles of the open rooms in
// the order the window system walks the top-level windows: the room chooser's new entries.
std::vector<std::wstring> RefreshRoomList(RoomState& state);
// The walk's callback: lParam points at the RoomListWalk being filled.
BOOL CALLBACK AddRoomTitleProc(HWND window, LPARAM lParam);

struct RoomListWalk {
  std::wstring classToMatch;
  std::vector<std::wstring> titles;
};

// Attaches to the room the chooser shows: RoomTitle, RoomAttached, then the signature composed in the
// hidden rich-text box signatureBuffer is posted. Returns whether the signature was posted.
bool ChooseRoom(RoomState& state, std::wstring_view chooserText, HWND signatureBuffer);

std::wstring GetWindowClassName(HWND window);
std::wstring GetWindowTitle(HWND window);

struct FoundRoom {
  HWND window = nullptr;
  std::wstring className;
};
// The last top-level window, in walk order, whose title holds " Voice Room" (voiceRooms) or
// " Text Group"; when none matches, the room an earlier call found.
FoundRoom FindRoomByTitleSuffix(bool voiceRooms);

}  // namespace bridge
