#pragma once
// The client's menu commands: posted, not awaited. The moderation commands act on the user selected in
// the room's nick list, which the top-nick operations select first.
#include <string>
#include <string_view>

#include "bridge/client/ClientCommandIds.h"
#include "bridge/client/RoomState.h"

namespace bridge {

// Posts the command to the room titled title; false when there is no such room.
bool PostRoomCommand(std::wstring_view title, ClientCommand id);
// Posts the command to the client's main window; false when the client is not running.
bool PostClientCommand(ClientCommand id);

// "Kick" and "red dot" for the user at the top of the room's nick list. chooserText is the room
// chooser's text (the nick list is found by it); joinedNick is emptied after a kick.
void KickTopNick(RoomState& state, std::wstring_view chooserText, std::wstring& joinedNick);
void RedDotTopNick(RoomState& state, std::wstring_view chooserText);

bool SetStatusOnline();
bool SetStatusAway();
bool SetStatusDoNotDisturb();
bool ToggleVisitors(const RoomState& state);

}  // namespace bridge
