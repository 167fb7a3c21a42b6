#include "bridge/client/NickList.h"

#include "bridge/client/ClientWindows.h"
#include "bridge/client/RemoteListView.h"
#include "bridge/roomtext/RowNumber.h"

namespace bridge {

void NickGet(RoomState& state) {
  ClearRoomNicks(state);
  GetListviewItem(state, FindRoomNickList(FindRoomWindow(state.RoomTitle)));
}

void GetListviewItem(RoomState& state, HWND list) {
  if (!list) return;
  for (auto& row : ReadListViewRows(list)) state.RoomNicks.push_back(std::move(row));
  if (state.onRoomNicksChanged) state.onRoomNicksChanged();
}

HWND FindNickList(std::wstring_view chooserText) { return FindRoomNickList(FindRoomWindow(chooserText)); }

NickSelection SelectNickInRoom(HWND list, const RoomState& state) {
  const auto row = ParseRowNumber(state.TargetNick);
  if (!row) return NickSelection::NoRowNumber;
  if (*row >= static_cast<int>(state.RoomNicks.size())) return NickSelection::Refused;
  const auto shown = ReadListViewRow(list, *row);
  if (!shown || *shown != state.RoomNicks[*row]) return NickSelection::Refused;
  return SelectListViewRow(list, *row) ? NickSelection::Selected : NickSelection::Refused;
}

}  // namespace bridge
