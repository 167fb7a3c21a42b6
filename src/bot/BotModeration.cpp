// The users frame and the moderation buttons: acting on one nick, the client's room commands, the users count.
#include <windows.h>
#include <commctrl.h>

#include "bot/BotPanel.h"
#include "bot/NickComparison.h"
#include "bridge/client/ClientCommands.h"
#include "bridge/client/ClientTexts.h"
#include "bridge/client/HelperPrograms.h"
#include "bridge/client/NickList.h"
#include "bridge/client/ProgramFolder.h"
#include "bridge/richtext/TextCase.h"
#include "ui/Delay.h"

namespace bot {

namespace {

void StartBounceHelper() {
  bridge::StartHelper(bridge::ProgramFolder(), bridge::kBounceHelperProgram, bridge::kBounceHelperArguments,
                      SW_SHOWNORMAL);
}

int FindPrefixIgnoringCase(const std::vector<std::wstring>& rows, const std::wstring& prefix) {
  if (prefix.empty()) return -1;
  const std::wstring wanted = bridge::ToLowerText(prefix);
  for (size_t i = 0; i < rows.size(); ++i)
    if (bridge::ToLowerText(rows[i]).starts_with(wanted)) return static_cast<int>(i);
  return -1;
}

}  // namespace

void BotPanel::BotButtonClick(int index) {
  if (!context_) return;
  const std::wstring& title = room().RoomTitle;
  switch (index) {
    case kKickNickButton: KickNick(); break;
    case kRedDotNickButton: RedDotNick(); break;
    case kRemoveRedDotButton: bridge::PostRoomCommand(title, bridge::CmdRemoveRedDot); break;
    case kRedDotRoomButton: bridge::PostRoomCommand(title, bridge::CmdRedDotRoom); break;
    case kKickSelectedButton:
      bridge::PostRoomCommand(title, bridge::CmdKickUser);
      StartBounceHelper();
      break;
    case kRedDotSelectedButton: bridge::PostRoomCommand(title, bridge::CmdRedDotUser); break;
    case kLowerHandsButton: bridge::PostRoomCommand(title, bridge::CmdLowerHands); break;
    case kHandButton: bridge::PostRoomCommand(title, bridge::CmdHand); break;
    case kMicButton:
      // Posted to the top-level window with the room's title, whatever its class; before a room is chosen
      // the empty title would name any program's untitled window.
      if (title.empty()) break;
      if (HWND window = FindWindowW(nullptr, title.c_str())) PostMessageW(window, WM_COMMAND, bridge::CmdMic, 0);
      break;
    case kNoCamButton: bridge::PostRoomCommand(title, bridge::CmdNoCam); break;
    case kToggleRoomViewButton: ToggleRoomView(); break;
    case kSendSavedTextButton: SendSavedText(); break;
    default:
      // An emoticon writes into the editor whose table holds its index.
      savedTexts.InsertEmoticon(index);
      composer.InsertEmoticon(index);
      break;
  }
}

// The row of RoomNicks that names TargetNick, chosen; -1 when none does or two do.
int BotPanel::SearchTargetNick() {
  tovimo::ui::Delay(*context_->delayClock, 0);
  auto& state = room();
  const int row = FindNickRow(state.RoomNicks, state.TargetNick);
  if (row >= 0) bridge::ChooseRoomNick(state, row);
  tovimo::ui::Delay(*context_->delayClock, 0);
  return row;
}

// The one way a command reaches a nick: its row of RoomNicks is selected in the client after that row has
// been read again. A nick that is no row, or a row that changed, gets nothing: the client would act on
// whoever it has selected.
bool BotPanel::SendNickCommand(bridge::ClientCommand id) {
  auto& state = room();
  const int row = SearchTargetNick();
  if (bridge::SelectTargetRowInRoom(bridge::FindNickList(state.RoomTitle), state, row) !=
      bridge::NickSelection::Selected)
    return false;
  return bridge::PostRoomCommand(state.RoomTitle, id);
}

void BotPanel::KickNick() {
  if (!context_) return;
  auto& state = room();
  if (SendNickCommand(bridge::CmdKickUser)) StartBounceHelper();
  bot_.ForgetJoinedNick();
  state.TargetNick.clear();
  bridge::ClearRoomNicks(state);
  bridge::NickGet(state);
}

void BotPanel::RedDotNick() {
  if (context_) SendNickCommand(bridge::CmdRedDotUser);
}

bool BotPanel::SelectRoomNick(const std::wstring& nick) {
  const int row = FindNickRow(room().RoomNicks, nick);
  if (row >= 0) bridge::ChooseRoomNick(room(), row);
  return row >= 0;
}

void BotPanel::SetTargetNick(const std::wstring& nick) { room().TargetNick = nick; }

void BotPanel::FindRoomNick() {
  if (!context_) return;
  const int row = FindPrefixIgnoringCase(room().RoomNicks, NickSearchBox.Text());
  if (row >= 0)
    bridge::ChooseRoomNick(room(), row);
  else
    room().roomNicksSelection = -1;
}

void BotPanel::RefreshRoomNicks() {
  if (!context_) return;
  bridge::ClearRoomNicks(room());
  bridge::NickGet(room());
}

void BotPanel::CountRoomUsers() {
  HWND list = bridge::FindNickList(ChooserText());
  const LRESULT count = list ? SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) : 0;
  RoomUserCount.SetText(std::to_wstring(count));
}

}  // namespace bot
