/*
 * Copies a room's nick rows into RoomNicks and selects one of them in the client by row number.
 * The copy can go stale while the client's list changes, so a selection reads the row again and
 * compares it first. NickGet therefore has to fill RoomNicks before a row is selected.
 */
#include "bridge/client/NickList.h"

#include "bridge/client/ClientWindows.h"
#include "bridge/client/RemoteListView.h"
#include "bridge/roomtext/NickKey.h"
#include "bridge/roomtext/RowNumber.h"

namespace bridge {

void NickGet(RoomState& state) {
  ClearRoomNicks(state);
  GetListviewItem(state, FindRoomNickList(FindRoomWindow(state.RoomTitle)));
}

void GetListviewItem(RoomState& state, HWND list) {
  // A missing list returns before the callback, while a list without rows still reports a change.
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
  // The text must match exactly: if row 2 was copied as one nick and now shows another, nothing is
  // selected.
  if (!shown || *shown != state.RoomNicks[*row]) return NickSelection::Refused;
  return SelectListViewRow(list, *row) ? NickSelection::Selected : NickSelection::Refused;
}

NickSelection SelectTargetRowInRoom(HWND list, RoomState& state, int row) {
  if (row < 0) return NickSelection::NoRowNumber;
  if (row >= static_cast<int>(state.RoomNicks.size()) || NickKey(state.RoomNicks[row]) != NickKey(state.TargetNick))
    return NickSelection::Refused;
  const std::wstring nick = state.TargetNick;
  // For row 3 TargetNick reads "3" during the call only; the saved nick is put back whatever the
  // result.
  state.TargetNick = std::to_wstring(row);
  const NickSelection selection = SelectNickInRoom(list, state);
  state.TargetNick = nick;
  return selection;
}

}  // namespace bridge
