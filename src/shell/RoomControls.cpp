/*
 * Builds the room section and ties its controls to the shared room state. Clicks and selections go
 * out through the bridge functions, which work on room_, and a change of the nicks comes back
 * through onRoomNicksChanged into MirrorRoomNicks. The mirroring_ flag keeps that way back from
 * being taken for a user's choice. Create must run before the controls can be used, and the
 * handlers it installs capture this, the reason why the class cannot be copied.
 */
#include "shell/RoomControls.h"

#include "bridge/client/ClientCommands.h"
#include "bridge/client/RoomList.h"
#include "bridge/client/RoomLines.h"
#include "shell/RoomTexts.h"
#include "ui/SetTopMost.h"

namespace shell {

namespace {
constexpr int kButtonHeight = 30, kButtonGap = 4;
}

RoomControls::RoomControls(bridge::RoomState& room, tovimo::ui::ComboBox& roomChooser)
    : room_(room), roomChooser_(roomChooser) {}

bool RoomControls::Create(HWND parent, const tovimo::ui::Rect& refreshButton, const tovimo::ui::Rect& column) {
  owner_ = parent;
  // In each of these steps the creating call stands left of "&& created", so a control is still
  // made after an earlier one failed, and one failure makes the result false.
  bool created = RefreshRoomsButton.Create({parent, refreshButton, kRefreshRoomsCaption});
  RefreshRoomsButton.onClick = [this] { RefreshRoomList(); };
  const tovimo::ui::Rect voiceOption{refreshButton.x + refreshButton.width + kButtonGap, refreshButton.y, 70,
                                     refreshButton.height};
  // The option must get index 0, because FindRoomByTitleSuffix reads it by that index.
  created = VoiceRoomsOption.Add({parent, voiceOption, kVoiceRoomsCaption}) == 0 && created;
  const tovimo::ui::Rect alwaysOnTop{voiceOption.x + voiceOption.width + 10, refreshButton.y + 2, 100,
                                     refreshButton.height - 4};
  created = AlwaysOnTop.Create({parent, alwaysOnTop, kAlwaysOnTopCaption}) && created;
  AlwaysOnTop.onClick = [this] { tovimo::ui::SetTopMost(owner_, AlwaysOnTop.Checked()); };

  // The extra one is the visitors button. Six table entries make 7 buttons of 34 pixels with their
  // gaps, 238 in all, so a column 500 high leaves 262 for the list and the last button ends at the
  // column's bottom edge.
  constexpr int buttonCount = static_cast<int>(std::size(kTopNickButtons)) + 1;
  const int listHeight = column.height - buttonCount * (kButtonHeight + kButtonGap);
  created = RoomNicks.Create({parent, {column.x, column.y, column.width, listHeight}}) && created;
  int y = column.y + listHeight + kButtonGap;
  for (const auto& [index, caption] : kTopNickButtons) {
    created = RoomButtons[index].Create({parent, {column.x, y, column.width, kButtonHeight}, caption}) && created;
    // The index is copied into the handler, which runs long after the loop variable is gone.
    RoomButtons[index].onClick = [this, i = index] { RoomButtonClick(i); };
    y += kButtonHeight + kButtonGap;
  }
  created =
      ToggleVisitorsButton.Create({parent, {column.x, y, column.width, kButtonHeight}, kToggleVisitorsCaption}) &&
      created;
  ToggleVisitorsButton.onClick = [this] { ToggleVisitors(); };

  tovimo::ui::RichTextBox::CreateArgs hidden;
  hidden.parent = parent;
  hidden.bounds = {0, 0, 400, 100};
  hidden.visible = false;
  created = SignatureBuffer.Create(hidden) && created;

  roomChooser_.onSelectionChanged = [this] { ChooseRoom(); };
  RoomNicks.onSelectionChanged = [this] {
    // Choices that MirrorRoomNicks makes itself are not sent back to the room state.
    if (!mirroring_) bridge::ChooseRoomNick(room_, RoomNicks.SelectedIndex());
  };
  room_.onRoomNicksChanged = [this] { MirrorRoomNicks(); };
  // The room state may hold nicks already, so they are shown without waiting for the next change.
  MirrorRoomNicks();
  return created;
}

void RoomControls::RefreshRoomList() {
  const auto titles = bridge::RefreshRoomList(room_);
  roomChooser_.Clear();
  for (const auto& title : titles) roomChooser_.AddItem(title);
  roomChooser_.SetSelectedIndex(-1);
}

// Clearing the chooser's selection is no choice of a room: only a listed room attaches.
void RoomControls::ChooseRoom() {
  if (roomChooser_.SelectedIndex() < 0) return;
  bridge::ChooseRoom(room_, roomChooser_.Text(), SignatureBuffer.hwnd());
  if (onRoomAttachedChanged) onRoomAttachedChanged();
}

void RoomControls::RoomButtonClick(int index) {
  // The cases are the indexes in kTopNickButtons, not positions in the column: 16 stands third
  // there.
  switch (index) {
    case 0: {
      std::wstring joinedNick;
      bridge::KickTopNick(room_, roomChooser_.Text(), joinedNick);
      if (forgetJoinedNick) forgetJoinedNick();
      break;
    }
    case 1: bridge::RedDotTopNick(room_, roomChooser_.Text()); break;
    case 2: bridge::SetStatusDoNotDisturb(); break;
    case 3: bridge::SetStatusAway(); break;
    case 4: EditClearText(); break;
    case 16: bridge::SetStatusOnline(); break;
    default: break;
  }
}

void RoomControls::ToggleVisitors() { bridge::ToggleVisitors(room_); }

bridge::FoundRoom RoomControls::FindRoomByTitleSuffix() {
  return bridge::FindRoomByTitleSuffix(VoiceRoomsOption.Value(0));
}

void RoomControls::EditClearText() {
  if (!showClearTextWindow) return;
  HWND window = showClearTextWindow(owner_);
  // The window may be gone once the modal call returns, so its handle is tested before use.
  if (IsWindow(window)) tovimo::ui::SetTopMost(window, false);
}

// Rows are rewritten only when they differ, so a change of the chosen row alone keeps the list's scroll.
void RoomControls::MirrorRoomNicks() {
  if (!RoomNicks.hwnd()) return;
  mirroring_ = true;
  // Comparing the counts first keeps the index below within both lists.
  bool same = RoomNicks.Count() == static_cast<int>(room_.RoomNicks.size());
  for (int i = 0; same && i < RoomNicks.Count(); ++i) same = RoomNicks.Item(i) == room_.RoomNicks[i];
  if (!same) {
    tovimo::ui::ListBox::Filling filling(RoomNicks);
    RoomNicks.Clear();
    for (const auto& nick : room_.RoomNicks) RoomNicks.AddItem(nick);
  }
  // The selection is set in either case, since clearing the rows loses it and the chosen row can
  // change alone.
  RoomNicks.SetSelectedIndex(room_.roomNicksSelection);
  mirroring_ = false;
}

}  // namespace shell
