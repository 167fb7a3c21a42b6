#include "bridge/client/ClientCommands.h"

#include <windows.h>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/ClientWindows.h"
#include "bridge/client/HelperPrograms.h"
#include "bridge/client/NickList.h"
#include "bridge/client/ProgramFolder.h"
#include "bridge/roomtext/NickKey.h"

namespace bridge {

namespace {

bool PostCommand(HWND target, ClientCommand id) {
  return target && PostMessageW(target, WM_COMMAND, id, 0);
}

// A quit request taken from the queue here is posted again, so the main loop still ends the program.
void RunPendingEvents() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Makes the top row of RoomNicks the target and selects that row in the client, found again by its nick (an
// operator's "@" aside), so the command reaches the top user and not whoever the client happened to have selected.
NickSelection SelectTopNick(RoomState& state, std::wstring_view chooserText) {
  ChooseRoomNick(state, 0);
  RunPendingEvents();
  const int row = FindNickRow(state.RoomNicks, state.TargetNick);
  if (row >= 0) ChooseRoomNick(state, row);
  RunPendingEvents();
  return SelectTargetRowInRoom(FindNickList(chooserText), state, row);
}

}  // namespace

bool PostRoomCommand(std::wstring_view title, ClientCommand id) { return PostCommand(FindRoomWindow(title), id); }

bool PostClientCommand(ClientCommand id) { return PostCommand(FindClientMainWindow(), id); }

// A command goes only to a row selected and read again: otherwise the client would act on whoever it has
// selected.
void KickTopNick(RoomState& state, std::wstring_view chooserText, std::wstring& joinedNick) {
  NickGet(state);
  if (SelectTopNick(state, chooserText) == NickSelection::Selected) PostRoomCommand(state.RoomTitle, CmdKickUser);
  StartHelper(ProgramFolder(), kBounceHelperProgram, kBounceHelperArguments, SW_SHOWNORMAL);
  joinedNick.clear();
  NickGet(state);
}

void RedDotTopNick(RoomState& state, std::wstring_view chooserText) {
  NickGet(state);
  if (SelectTopNick(state, chooserText) == NickSelection::Selected) PostRoomCommand(state.RoomTitle, CmdRedDotUser);
}

bool SetStatusOnline() { return PostClientCommand(CmdStatusOnline); }

bool SetStatusAway() { return PostClientCommand(CmdStatusAway); }

bool SetStatusDoNotDisturb() { return PostClientCommand(CmdStatusDoNotDisturb); }

bool ToggleVisitors(const RoomState& state) { return PostRoomCommand(state.RoomTitle, CmdToggleVisitors); }

}  // namespace bridge
