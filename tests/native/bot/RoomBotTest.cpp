#include "bot/RoomBot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotTickTest.h"
#include "RecordingHost.h"

namespace bot {
namespace {

class RoomBotTest : public BotTickTest {
 protected:
  Calls See(const std::wstring& line, int ticks = 1) { return Tick(line, ticks); }
};

TEST_F(RoomBotTest, TheDelegatesVerseRequestIsSentOnceWhileTheLineStaysNewest) {
  EXPECT_EQ(See(L"Deputy: البقرة255", 3), Calls{L"verse البقرة255"});
  EXPECT_EQ(bot.lineState().LastHandledMessage(), L"البقرة255");
}

TEST_F(RoomBotTest, OwnNickCommandsAndAStrangersForgedOne) {
  EXPECT_EQ(See(L"Me: 255البقرة"), Calls{L"verse البقرة255"});
  EXPECT_EQ(See(L"Stranger: البقرة255"), Calls{});
  EXPECT_EQ(See(L"Stranger: .."), Calls{});
}

TEST_F(RoomBotTest, VerseMoves) {
  EXPECT_EQ(See(L"Deputy: .."), Calls{L"verse at 1"});
  EXPECT_EQ(See(L"Deputy: --"), Calls{L"verse at -1"});
  EXPECT_EQ(See(L"Deputy: *"), Calls{L"verse at 0"});
  EXPECT_EQ(See(L"Deputy: +"), Calls{L"bible at 1"});
}

TEST_F(RoomBotTest, AQuranSearchIsTheLastCommandAndItsLineCountsAsHandled) {
  EXPECT_EQ(See(L"Deputy: &صبر#%", 2), Calls{L"search صبر#%"});
  EXPECT_EQ(bot.lineState().LastHandledMessage(), L"&صبر#%");
}

TEST_F(RoomBotTest, HadithAndBibleSearchesBothRun) {
  EXPECT_EQ(See(L"Me: #x%"), (Calls{L"hadith x%", L"bible #x"}));
}

TEST_F(RoomBotTest, ForbiddenWordsGiveOneSanctionPerLine) {
  host.switches.ForbiddenWordSanction = true;
  host.lists.ForbiddenWords = {L"bad", L"spam"};
  EXPECT_EQ(See(L"Stranger: Bad spam BAD", 2), (Calls{L"select Stranger", L"dot"}));
  host.switches.SanctionByKick = true;
  host.switches.ForbiddenPartialMatch = true;
  EXPECT_EQ(See(L"Stranger: so badly"), (Calls{L"select Stranger", L"kick"}));
}

TEST_F(RoomBotTest, FriendsAreExemptAndOwnLinesOnlyClear) {
  host.switches.ForbiddenWordSanction = true;
  host.switches.ClearTextAfterKick = true;
  host.lists.ForbiddenWords = {L"bad"};
  host.lists.FriendNicks = {L"user7"};
  EXPECT_EQ(See(L"user7: bad"), Calls{});
  EXPECT_EQ(See(L"Me: so bad"), Calls{L"clear text"});
  EXPECT_EQ(bot.lineState().LastHandledMessage(), L"so bad");
}

TEST_F(RoomBotTest, ASenderMissingFromTheNickListGetsNoCommand) {
  host.switches.ForbiddenWordSanction = true;
  host.lists.ForbiddenWords = {L"bad"};
  EXPECT_EQ(See(L"Ghost: bad"), Calls{});
}

TEST_F(RoomBotTest, LinksAreSanctionedOnceAndAFriendsLinkEndsTheTick) {
  host.switches.LinkSanctionEnabled = true;
  host.lists.FriendNicks = {L"user7"};
  EXPECT_EQ(See(L"Stranger: http://www.x.com", 2), (Calls{L"select Stranger", L"dot"}));
  See(L"Me: first");
  EXPECT_EQ(See(L"user7: www"), Calls{});
  EXPECT_EQ(bot.lineState().LastHandledMessage(), L"first");
  host.delegate = L"user7";
  EXPECT_EQ(See(L"user7: .. www"), Calls{});
}

TEST_F(RoomBotTest, AListedNickJoiningIsSanctionedOnce) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"KickedNick", L"KickedNick"};
  See(L"Me: hello");
  EXPECT_EQ(See(L"*** KickedNick has joined the room", 3),
            (Calls{L"joined KickedNick", L"select KickedNick", L"kick"}));
  EXPECT_EQ(See(L"*** Other has joined the room"), Calls{L"joined Other"});
  host.switches.AutoSanctionEnabled = false;
  EXPECT_EQ(See(L"*** KickedNick has joined the lobby"), Calls{});
}

TEST_F(RoomBotTest, JoinedNicksAreListedOnceInOrderOfFirstSight) {
  See(L"*** a has joined the room", 2);
  See(L"x: y");
  See(L"*** b has joined the room");
  See(L"*** a has joined the room");
  EXPECT_EQ(bot.JoinedNicks(), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(RoomBotTest, DelegateSanctionsNeedTheirPermission) {
  EXPECT_EQ(See(L"Deputy: @bou user7"), Calls{});
  host.switches.DelegateMayKick = true;
  EXPECT_EQ(See(L"Deputy: @Bou User7"), Calls{});  // the same message, handled already
  See(L"Me: between");
  EXPECT_EQ(See(L"Deputy: @Bou User7"), (Calls{L"target user7", L"select user7", L"kick"}));
  host.switches.DelegateMayRedDot = true;
  EXPECT_EQ(See(L"Deputy: @red nobody"), Calls{L"target nobody"});
  EXPECT_EQ(See(L"Me: @red user7"), Calls{});
}

TEST_F(RoomBotTest, AWhisperIsReadFromItsBlock) {
  host.history = {L"Deputy: (private)", L"x", L"  البقرة255", L"y", L"***** End Whisper\r"};
  EXPECT_EQ(See(host.history.back()), Calls{L"verse البقرة255"});
  EXPECT_EQ(bot.lineState().LineSender, L"Deputy");
  host.history[2] = L"user9: hi";
  See(host.history.back());
  EXPECT_EQ(bot.lineState().LineMessage(), L"user9: hi");
}

}  // namespace
}  // namespace bot
