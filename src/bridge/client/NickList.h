#pragma once
// The room's nick list: copied into RoomNicks, and one row selected in the client before a command.
#include <windows.h>

#include <string_view>

#include "bridge/client/RoomState.h"

namespace bridge {

// Replaces RoomNicks by the rows of the nick list of the room titled RoomTitle (emptied first, so a
// second read never doubles the rows).
void NickGet(RoomState& state);
// Appends every row of a list view of another process to RoomNicks.
void GetListviewItem(RoomState& state, HWND list);
// The nick list of the room titled chooserText, or nullptr.
HWND FindNickList(std::wstring_view chooserText);

enum class NickSelection {
  NoRowNumber,  // TargetNick is no row number: nothing selected, the command acts on the client's selection
  Selected,
  Refused,  // the row no longer shows the nick meant, or it could not be checked: send no command
};

// Selects the row whose number TargetNick holds, after reading that row again: when it no longer shows
// the nick RoomNicks has at that number, nothing is selected.
NickSelection SelectNickInRoom(HWND list, const RoomState& state);
// Selects row of RoomNicks in the client when that row still names TargetNick (NickKey.h), through its number in
// TargetNick as SelectNickInRoom reads it; TargetNick is the nick again afterwards, so a later command never takes
// a row number for a nick. A row below 0 selects nothing (NoRowNumber).
NickSelection SelectTargetRowInRoom(HWND list, RoomState& state, int row);

}  // namespace bridge
