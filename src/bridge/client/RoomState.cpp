/*
 * Changes the nick list's selection and contents in RoomState, then calls onRoomNicksChanged, if
 * set, once the new values are in place.
 */
#include "bridge/client/RoomState.h"

#include <string>

#include "bridge/roomtext/NickKey.h"

namespace bridge {

void ChooseRoomNick(RoomState& state, int row) {
  // A row outside the list changes nothing and notifies nobody.
  if (row < 0 || row >= static_cast<int>(state.RoomNicks.size())) return;
  state.roomNicksSelection = row;
  state.TargetNick = RowNick(state.RoomNicks[row]);
  if (state.onRoomNicksChanged) state.onRoomNicksChanged();
}

void ClearRoomNicks(RoomState& state) {
  state.RoomNicks.clear();
  state.roomNicksSelection = -1;
  if (state.onRoomNicksChanged) state.onRoomNicksChanged();
}

}  // namespace bridge
