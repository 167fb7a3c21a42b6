#pragma once
// The global hot keys F7 (kick the user selected in the client) and F8 (red-dot him), which work while
// the client has the focus.
#include <windows.h>

#include "bridge/client/RoomState.h"

namespace bridge {

inline constexpr int kKickHotKeyId = 1;
inline constexpr int kRedDotHotKeyId = 2;

// The first call remembers window and state and puts HotKeyWindowProc in front of the window's
// procedure; every call registers the key for that window. A key another program holds is ignored.
void RegisterRoomHotKey(HWND window, const RoomState& state, int id, UINT modifiers, UINT key);
LRESULT CALLBACK HotKeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts the kick command to the room titled RoomTitle and starts the hot-key helper minimised.
void KickByHotKey(const RoomState& state);

}  // namespace bridge
