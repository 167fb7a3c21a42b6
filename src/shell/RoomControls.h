#pragma once
// The main window's room section: attaching to the room the chooser shows, the room's nicks as last read,
// the buttons that act on the top nick, the own status and the visitors, and the hidden box the signature
// is composed in; beside them, the box that keeps the main window on top.
#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "bridge/client/RoomList.h"
#include "bridge/client/RoomState.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Geometry.h"
#include "ui/ListBox.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"

namespace support {
class RoomSectionControls;
}

namespace shell {

class RoomControls {
 public:
  RoomControls(bridge::RoomState& room, tovimo::ui::ComboBox& roomChooser);
  RoomControls(const RoomControls&) = delete;
  RoomControls& operator=(const RoomControls&) = delete;

  // RefreshRoomsButton goes beside the chooser, VoiceRoomsOption and AlwaysOnTop beside it; the nick list and the
  // buttons fill the column from its top. parent is the main window.
  bool Create(HWND parent, const tovimo::ui::Rect& refreshButton, const tovimo::ui::Rect& column);

  // Lists the open rooms in the chooser, none chosen; RoomTitle becomes empty and posts stop.
  void RefreshRoomList();
  // The chooser's click: RoomTitle, RoomAttached on, then the signature goes into the room.
  void ChooseRoom();
  void RoomButtonClick(int index);
  void ToggleVisitors();
  void EditClearText();
  // The last open room whose title marks the kind VoiceRoomsOption chooses: voice rooms when it is set,
  // text groups when not.
  bridge::FoundRoom FindRoomByTitleSuffix();

 private:
  // The tests reach the controls through their own view.
  friend class ::support::RoomSectionControls;

  tovimo::ui::Button RefreshRoomsButton;
  tovimo::ui::OptionGroup VoiceRoomsOption;  // one option, "Voice"
  // Ticked, the main window stays above the other windows.
  tovimo::ui::CheckBox AlwaysOnTop;
  tovimo::ui::ListBox RoomNicks;
  // One click handler for every index; the indexes without a button do nothing.
  std::array<tovimo::ui::Button, 17> RoomButtons;
  tovimo::ui::Button ToggleVisitorsButton;
  tovimo::ui::RichTextBox SignatureBuffer;

 public:
  // What the section needs of the room bot, which fills these in. RoomAttached may have changed: the bot's
  // 400 ms timer follows it.
  std::function<void()> onRoomAttachedChanged;
  // Shows the clear-text template window modally, owned by owner; returns its window when it is still there.
  std::function<HWND(HWND owner)> showClearTextWindow;
  // A kick of the top nick forgets the last joiner.
  std::function<void()> forgetJoinedNick;

 private:
  void MirrorRoomNicks();

  bridge::RoomState& room_;
  tovimo::ui::ComboBox& roomChooser_;
  HWND owner_ = nullptr;
  bool mirroring_ = false;
};

}  // namespace shell
