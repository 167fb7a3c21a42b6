#include "bridge/client/RoomState.h"

#include <string>

namespace bridge {

void ChooseRoomNick(RoomState& state, int row) {
  if (row < 0 || row >= static_cast<int>(state.RoomNicks.size())) return;
  state.roomNicksSelection = row;
  state.TargetNick = state.RoomNicks[row];
  std::erase(state.TargetNick, L'@');
  if (state.onRoomNicksChanged) state.onRoomNicksChanged();
}

void ClearRoomNicks(RoomState& state) {
  state.RoomNicks.clear();
  state.roomNicksSelection = -1;
  if (state.onRoomNicksChanged) state.onRoomNicksChanged();
}

}  // namespace bridge
