#pragma once
// The global hot keys F7 (kick the user selected in the client) and F8 (red-dot him), which work while
// the client has the focus.
#include <windows.h>

#include "bridge/client/RoomState.h"

namespace bridge {

inline constexpr int kKickHotKeyId = 1;
inline constexpr int kRedDotHotKeyId = 2;

// Registers the key for window, whose hot keys then act on state; the first call for a window puts
// HotKeyWindowProc in front of its procedure. The keys are unregistered when the window goes. A key another
// program holds is ignored.
void RegisterRoomHotKey(HWND window, const RoomState& state, int id, UINT modifiers, UINT key);
LRESULT CALLBACK HotKeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts the kick command to the room titled RoomTitle and starts the hot-key helper minimised.
void KickByHotKey(const RoomState& state);

}  // namespace bridge
