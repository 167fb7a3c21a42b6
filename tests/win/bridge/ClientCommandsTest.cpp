#include "bridge/client/ClientCommands.h"

#include <functional>
#include <string>

#include "HelperProbeLog.h"
#include "support/StandInFixture.h"

namespace {

using ClientCommandsTest = StandInTest;
using bridge::ClientCommand;

TEST_F(ClientCommandsTest, EachRoomCommandReachesTheRoomWithTheSelectedRow) {
  const auto title = OpenAttachedRoom(L"Commands");
  client.SetNicks(title, {L"amir", L"john"});
  client.SelectNick(title, 1);
  const ClientCommand ids[] = {bridge::CmdRedDotUser, bridge::CmdKickUser,   bridge::CmdLowerHands,
                               bridge::CmdRedDotRoom, bridge::CmdRemoveRedDot, bridge::CmdHand,
                               bridge::CmdNoCam,      bridge::CmdMic};
  for (auto id : ids) EXPECT_TRUE(bridge::PostRoomCommand(title, id));
  // Takes the program's state instead of a title; the target checked below shows that it goes to
  // the attached room.
  EXPECT_TRUE(bridge::ToggleVisitors(state));
  const auto commands = WaitForCommands(std::size(ids) + 1);
  ASSERT_EQ(commands.size(), std::size(ids) + 1);
  // Commands arrive in the order they were sent: indexes 0 to 7 are the eight ids and index 8 is
  // the visitors' toggle.
  for (std::size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].id, i < std::size(ids) ? ids[i] : bridge::CmdToggleVisitors);
    EXPECT_EQ(commands[i].target, title);
    EXPECT_EQ(commands[i].selectedNick, L"john");
  }
}

TEST_F(ClientCommandsTest, StatusCommandsReachTheClientsMainWindow) {
  const std::pair<std::function<bool()>, ClientCommand> cases[] = {
      {bridge::SetStatusOnline, bridge::CmdStatusOnline},
      {bridge::SetStatusAway, bridge::CmdStatusAway},
      {bridge::SetStatusDoNotDisturb, bridge::CmdStatusDoNotDisturb}};
  for (const auto& [send, id] : cases) EXPECT_TRUE(send());
  const auto commands = WaitForCommands(std::size(cases));
  ASSERT_EQ(commands.size(), std::size(cases));
  for (std::size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].id, cases[i].second);
    // Status belongs to the whole client, so these commands go to its main window and need no open
    // room.
    EXPECT_EQ(commands[i].target, L"main");
  }
}

TEST_F(ClientCommandsTest, KickTopNickSelectsTheTopUserEvenWithAnAtSign) {
  HelperProbeLog probes;
  const auto title = OpenAttachedRoom(L"KickTop", true);
  client.SetNicks(title, {L"@Abu_Omar", L"john"});
  // The selection starts on john, so a kick of "@Abu_Omar" proves that the function moved it to
  // row 0 itself.
  client.SelectNick(title, 1);
  std::wstring joinedNick = L"john";
  bridge::KickTopNick(state, title, joinedNick);
  const auto commands = WaitForCommands(1);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdKickUser);
  EXPECT_EQ(commands[0].selectedNick, L"@Abu_Omar");
  // The caller's joined nick is emptied by the kick, and the state's nick list is filled from the
  // room, at sign included.
  EXPECT_EQ(joinedNick, L"");
  EXPECT_EQ(state.RoomNicks, (std::vector<std::wstring>{L"@Abu_Omar", L"john"}));
  EXPECT_EQ(probes.WaitForLines(1), "Bounce.exe /rec|" + std::to_string(SW_SHOWNORMAL) + "\n");
}

TEST_F(ClientCommandsTest, RedDotTopNickSelectsTheTopUser) {
  const auto title = OpenAttachedRoom(L"DotTop");
  client.SetNicks(title, {L"amir", L"john"});
  bridge::RedDotTopNick(state, title);
  const auto commands = WaitForCommands(1);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdRedDotUser);
  EXPECT_EQ(commands[0].selectedNick, L"amir");
}

// Two rows with the top row's key: which of the two users is meant cannot be told, so neither gets the command,
// and the client's own selection is not acted on either.
TEST_F(ClientCommandsTest, ATopNickTwoRowsShareGetsNoCommand) {
  HelperProbeLog probes;
  const auto title = OpenAttachedRoom(L"TwinTop");
  // "User7" and "@user7" give one key, since neither case nor the leading at sign counts. The
  // selected john would be hit if the client's selection were used.
  client.SetNicks(title, {L"User7", L"john", L"@user7"});
  client.SelectNick(title, 1);
  bridge::RedDotTopNick(state, title);
  std::wstring joinedNick;
  bridge::KickTopNick(state, title, joinedNick);
  // The helper starts even though no kick is sent.
  EXPECT_EQ(probes.WaitForLines(1), "Bounce.exe /rec|" + std::to_string(SW_SHOWNORMAL) + "\n");
  EXPECT_TRUE(bridge::PostRoomCommand(title, bridge::CmdLowerHands));  // a marker behind anything posted before
  const auto commands = WaitForCommands(1);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdLowerHands);
}

TEST_F(ClientCommandsTest, WithoutTheRoomNothingIsReadOrSentButTheBounceHelperStarts) {
  HelperProbeLog probes;
  state.RoomTitle = RoomTitle(L"NeverOpened");
  // Set by hand, so that the state claims an attached room while no window has this title.
  state.RoomAttached = true;
  state.RoomNicks = {L"old"};
  std::wstring joinedNick = L"john";
  bridge::KickTopNick(state, state.RoomTitle, joinedNick);
  // The old list is emptied, not kept, when the room cannot be read.
  EXPECT_TRUE(state.RoomNicks.empty());
  EXPECT_EQ(probes.WaitForLines(1), "Bounce.exe /rec|" + std::to_string(SW_SHOWNORMAL) + "\n");
  EXPECT_TRUE(client.Commands().empty());
}

}  // namespace
