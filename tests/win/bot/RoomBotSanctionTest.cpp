// Forbidden words, links, listed joiners and the delegate's commands, each sanctioned once, never on a nick
// that is not in the room nor on one whose key two rows of the room share. Who a command reaches is decided on
// the nicks as the client holds them: nicks the single-byte code page would read alike stay apart.
#include "BotPanelFixture.h"
#include "HelperProbeLog.h"

namespace {

using bridge::CmdKickUser;
using bridge::CmdRedDotUser;

// Adds to the bot panel's tests a listed friend, the forbidden word "bad" with its sanction
// switched on, and a log of the helpers started. Link and joiner sanctions and the delegate's
// permissions are switched on by the tests that need them.
class BotSanctionTest : public BotPanelTest {
 protected:
  void SetUp() override {
    BotPanelTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // lists would be filled on a panel that may not exist.
    if (HasFatalFailure()) return;
    AddToList(botControls().FriendNickBox, 4, L"FriendNick");
    AddToList(botControls().ForbiddenWordBox, 6, L"bad");
    botControls().ForbiddenWordSanction.SetValue(1);
  }
  // The room's nicks change their count, so the next tick reads them again.
  void ShowNicks(const std::vector<std::wstring>& rows) {
    client.SetNicks(title, rows);
    Tick(1);
    // Proves that the tick took the new rows; on a stale list, a test expecting no command could
    // pass for the wrong reason.
    ASSERT_EQ(state.RoomNicks, rows);
  }
  // Built before SetUp runs, so the log's path is in the environment before a test's helper starts
  // and inherits it.
  HelperProbeLog helpers;
};

TEST_F(BotSanctionTest, AStrangersForbiddenWordsGetOneKickAndOneHelper) {
  botControls().SanctionKind.SetValue(1, true);
  See(L"Stranger: bad so bad", 3);
  const auto commands = HandledCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, CmdKickUser);
  EXPECT_EQ(commands[0].selectedNick, L"Stranger");
  // The 1 after the bar is the window state the helper was started with, SW_SHOWNORMAL.
  EXPECT_EQ(helpers.WaitForLines(1), "Bounce.exe /rec|1\n");
}

TEST_F(BotSanctionTest, ARedDotStartsNoHelper) {
  botControls().SanctionKind.SetValue(0, true);
  See(L"Stranger: bad");
  const auto commands = HandledCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, CmdRedDotUser);
  EXPECT_EQ(commands[0].selectedNick, L"Stranger");
}

TEST_F(BotSanctionTest, FriendsAndNicksOutsideTheRoomGetNoCommand) {
  // Both lines hold the forbidden word, so only the speaker keeps the command away: a listed
  // friend, then a nick with no row in the room.
  See(L"FriendNick: bad");
  See(L"Ghost: bad");
  EXPECT_TRUE(HandledCommands().empty());
}

TEST_F(BotSanctionTest, ALinkWithSeveralMarkersIsOneSanction) {
  botControls().SanctionKind.SetValue(0, true);
  botControls().LinkSanctionEnabled.SetValue(1);
  See(L"user7: http://www.x.com", 3);
  const auto commands = HandledCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].selectedNick, L"user7");
}

TEST_F(BotSanctionTest, AListedNickJoiningIsKickedOnce) {
  AddToList(botControls().AutoKickNickBox, 2, L"KickedNick");
  botControls().AutoSanctionEnabled.SetValue(1);
  See(L"Me: hello");
  client.AddJoin(title, L"KickedNick");
  Tick(3);
  const auto commands = HandledCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, CmdKickUser);
  EXPECT_EQ(commands[0].selectedNick, L"KickedNick");
  EXPECT_EQ(botControls().JoinedNicks.Count(), 1);
}

TEST_F(BotSanctionTest, TheDelegatesBounceNeedsItsPermission) {
  See(L"Deputy: @bou user7");
  EXPECT_TRUE(HandledCommands().empty());
  botControls().DelegateMayKick.SetValue(1);
  See(L"Me: between");
  // The command word and the nick match whatever their case, and the row is selected in the room's
  // own spelling, "user7".
  See(L"Deputy: @Bou User7");
  const auto commands = HandledCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, CmdKickUser);
  EXPECT_EQ(commands[0].selectedNick, L"user7");
}

TEST_F(BotSanctionTest, TheDelegatesBounceOfANickNotInTheRoomSendsNothing) {
  botControls().DelegateMayKick.SetValue(1);
  botControls().DelegateMayRedDot.SetValue(1);
  See(L"Deputy: @bou nobody");
  See(L"Deputy: @red nobody");
  // Here the nick is in the room and the permission is on, but @bou from the user himself, not the
  // delegate, does nothing.
  See(L"Me: @bou user7");
  EXPECT_TRUE(HandledCommands().empty());
}

TEST_F(BotSanctionTest, TheUsersRedDotReachesTheRowChosenAmongNicksOnlyUnicodeTellsApart) {
  ShowNicks({L"Me", L"\u202Eevil", L"\u202Devil"});
  // Rows count from 0, so 2 is the nick with U+202D. Both marks are invisible, and only the exact
  // selectedNick below shows which row was hit.
  bridge::ChooseRoomNick(state, 2);
  bot->BotButtonClick(bot::kRedDotNickButton);  // "تنقيط"
  const auto commands = HandledCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, CmdRedDotUser);
  EXPECT_EQ(commands[0].selectedNick, L"\u202Devil");
}

TEST_F(BotSanctionTest, ANickTwoRowsShareGetsNoCommand) {
  ShowNicks({L"Me", L"@Deputy", L"User7", L"user7"});
  See(L"user7: bad", 3);
  botControls().DelegateMayKick.SetValue(1);
  See(L"Deputy: @bou user7", 3);
  // Row 3 is "user7", chosen by its index, yet the button sends nothing either, because "User7" in
  // row 2 has the same key.
  bridge::ChooseRoomNick(state, 3);
  bot->BotButtonClick(bot::kKickNickButton);  // "طرد"
  EXPECT_TRUE(HandledCommands().empty());
}

TEST_F(BotSanctionTest, AListedJoinerTwoRowsShareIsNotSanctioned) {
  AddToList(botControls().AutoKickNickBox, 2, L"user7");
  botControls().AutoSanctionEnabled.SetValue(1);
  ShowNicks({L"Me", L"User7", L"user7"});
  See(L"Me: hello");
  client.AddJoin(title, L"user7");
  // Twelve ticks give a late or repeated attempt time to show; the joiner is still noted once in
  // JoinedNicks.
  Tick(12);
  EXPECT_TRUE(HandledCommands().empty());
  EXPECT_EQ(botControls().JoinedNicks.Count(), 1);
}

TEST_F(BotSanctionTest, ListDeletesRemoveTheChosenRowOnly) {
  AddToList(botControls().ForbiddenWordBox, 6, L"100%");
  AddToList(botControls().ForbiddenWordBox, 6, L"it's");
  // "bad" from SetUp is row 0 and "100%" row 1, so "it's" is row 2. The delete has to cope with
  // its apostrophe and leave the other two.
  botControls().ForbiddenWords.SetSelectedIndex(2);  // copies "it's" into the box
  EXPECT_EQ(botControls().ForbiddenWordBox.Text(), L"it's");
  bot->EditBotList(7);
  ASSERT_EQ(botControls().ForbiddenWords.Count(), 2);
  EXPECT_EQ(botControls().ForbiddenWords.Item(0), L"bad");
  EXPECT_EQ(botControls().ForbiddenWords.Item(1), L"100%");
  EXPECT_TRUE(botControls().ForbiddenWordBox.Text().empty());
}

}  // namespace
