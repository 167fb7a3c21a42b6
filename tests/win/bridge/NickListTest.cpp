#include "bridge/client/NickList.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "bridge/client/ClientWindows.h"
#include "support/StandInFixture.h"

namespace {

using NickListTest = StandInTest;

LRESULT SelectedRow(HWND list) { return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); }

TEST_F(NickListTest, RowsAreReadAsTheClientShowsThemOnceEach) {
  const std::wstring longNick(300, L'n');
  for (bool container : {false, true}) {
    const auto title = OpenAttachedRoom(container ? L"NicksContainer" : L"Nicks", container);
    client.SetNicks(title, {L"@Abu_Omar", L"john", L"نور", longNick});
    bridge::NickGet(state);
    bridge::NickGet(state);
    ASSERT_EQ(state.RoomNicks.size(), 4u) << container;
    EXPECT_EQ(state.RoomNicks[0], L"@Abu_Omar");
    EXPECT_EQ(state.RoomNicks[1], L"john");
    EXPECT_EQ(state.RoomNicks[2], L"نور");
    // The list copies what fits its 255-byte block: 254 characters and the zero (Wine's list leaves out
    // the zero and copies 255).
    EXPECT_GE(state.RoomNicks[3].size(), 254u);
    EXPECT_LE(state.RoomNicks[3].size(), 255u);
    EXPECT_EQ(longNick.rfind(state.RoomNicks[3], 0), 0u);
  }
  bridge::ChooseRoomNick(state, 0);
  EXPECT_EQ(state.TargetNick, L"Abu_Omar");
}

// Rows are read as the client holds them: nicks that differ only in characters outside the single-byte code
// page (direction marks, zero-width characters) stay two nicks, and the row chosen is the one selected.
TEST_F(NickListTest, RowsKeepCharactersOutsideTheSingleByteCodePage) {
  const auto title = OpenAttachedRoom(L"Unicode", true);
  const std::vector<std::wstring> rows{L"\u202Eevil", L"\u202Devil", L"evil",      L"أبو_عمر",
                                       L"ن\u200Bور",   L"ن\u200Cور",   L"ن\u200Dور", L"\uFEFFنور"};
  client.SetNicks(title, rows);
  bridge::NickGet(state);
  EXPECT_EQ(state.RoomNicks, rows);
  state.TargetNick = L"1";
  HWND list = bridge::FindNickList(title);
  EXPECT_EQ(bridge::SelectNickInRoom(list, state), bridge::NickSelection::Selected);
  EXPECT_EQ(SelectedRow(list), 1);
}

TEST_F(NickListTest, TheRowNamedByTargetNickIsSelectedInTheClient) {
  const auto title = OpenAttachedRoom(L"Select", true);
  client.SetNicks(title, {L"amir", L"john", L"@Abu_Omar"});
  bridge::NickGet(state);
  state.TargetNick = L"2";
  HWND list = bridge::FindNickList(title);
  EXPECT_EQ(bridge::SelectNickInRoom(list, state), bridge::NickSelection::Selected);
  EXPECT_EQ(SelectedRow(list), 2);
}

TEST_F(NickListTest, AStaleRowIsNotSelected) {
  const auto title = OpenAttachedRoom(L"Stale");
  client.SetNicks(title, {L"amir", L"john", L"omar"});
  bridge::NickGet(state);
  client.SetNicks(title, {L"john", L"omar"});  // amir left after the read
  state.TargetNick = L"1";
  HWND list = bridge::FindNickList(title);
  EXPECT_EQ(bridge::SelectNickInRoom(list, state), bridge::NickSelection::Refused);
  EXPECT_EQ(SelectedRow(list), -1);
}

TEST_F(NickListTest, ANickThatIsNoRowNumberSelectsNothing) {
  const auto title = OpenAttachedRoom(L"NoNumber");
  client.SetNicks(title, {L"amir"});
  bridge::NickGet(state);
  state.TargetNick = L"amir";
  HWND list = bridge::FindNickList(title);
  EXPECT_EQ(bridge::SelectNickInRoom(list, state), bridge::NickSelection::NoRowNumber);
  EXPECT_EQ(SelectedRow(list), -1);
}

}  // namespace
