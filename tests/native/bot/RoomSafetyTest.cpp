// Who drives the bot: only the user and the delegate, never the program's own posts read back, never a
// stranger through them; and no sanction reaches a nick that did nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BotTickTest.h"
#include "RecordingHost.h"
#include "bot/NickComparison.h"
#include "bot/RoomBot.h"

namespace bot {
namespace {

class RoomSafetyTest : public BotTickTest {
 protected:
  RoomSafetyTest() {
    host.HandPostsTo(bot);
    host.echo = true;  // every post comes back as the room's newest line, from the own nick
  }
  // Five ticks by default: the posts come back and are read again.
  Calls See(const std::wstring& line, int ticks = 5) { return Tick(line, ticks); }
};

TEST_F(RoomSafetyTest, APostRepeatingAStrangersWordsRunsNoCommandWhenItComesBack) {
  host.switches.WelcomeEnabled = true;
  EXPECT_EQ(See(L"*** #x has joined the room"), (Calls{L"joined #x", L"post welcome #x"}));
  host.echo = false;
  host.switches.OthersAutoReplyEnabled = true;
  host.othersPairs = {{L"hi"}, {L"hi %u"}};
  EXPECT_EQ(See(L"a&b: hi", 1), Calls{L"post hi a&b"});
  EXPECT_EQ(See(L"Me: hi a&b"), Calls{}) << "the reply read back";
  host.switches.OwnAutoReplyEnabled = true;
  host.ownPairs = {{L"x"}, {L"50% #1"}};
  EXPECT_EQ(See(L"Me: x", 1), Calls{L"post 50% #1"});
  EXPECT_EQ(See(L"ME : 50% #1"), Calls{}) << "the own-phrase reply read back";
  // The user's own command, typed by the user, still runs.
  EXPECT_EQ(See(L"Me: #1"), Calls{L"hadith 1"});
}

TEST_F(RoomSafetyTest, AStrangersMessageHoldingTheJoinPhraseIsAChatLine) {
  host.switches.WelcomeEnabled = true;
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"x"};
  host.roomNicks.push_back(L"x");
  EXPECT_EQ(See(L"evil: x: jn 3 16 has joined the room"), Calls{});
  EXPECT_EQ(bot.JoinedNicks(), std::vector<std::wstring>{});
}

TEST_F(RoomSafetyTest, TimedAndAnnouncedPostsComingBackRunNothing) {
  host.switches.Announcements1Enabled = true;
  host.interval = L"30";
  host.savedTexts = {L"A", L".."};
  host.selectedSavedText = 0;
  EXPECT_EQ(See(L"Me: hello", 35), Calls{L"post .."});
}

TEST_F(RoomSafetyTest, NicksCompareOneWayForOwnNickDelegateFriendsAndLists) {
  host.switches.ForbiddenWordSanction = true;
  host.lists.ForbiddenWords = {L"bad"};
  host.lists.FriendNicks = {L"User7"};
  EXPECT_EQ(See(L"user7 : bad"), Calls{}) << "a friend with a blank before the colon";
  EXPECT_EQ(See(L"ME : so bad"), Calls{}) << "the user";
  EXPECT_EQ(See(L"stranger : bad"), (Calls{L"select Stranger", L"dot"}));
  EXPECT_EQ(See(L" deputy : .."), Calls{L"verse at 1"});
  host.roomNicks.push_back(L"@Op");
  EXPECT_EQ(See(L"op: bad"), (Calls{L"select @Op", L"dot"}));
}

TEST_F(RoomSafetyTest, AJoinerListedBeforeTheNickListShowsHimIsSanctionedOnceItDoes) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"late"};
  host.lists.AutoDotNicks = {L"Late"};
  See(L"Me: hello");
  EXPECT_EQ(See(L"*** late has joined the room", 3), Calls{L"joined late"});
  host.roomNicks.push_back(L"LATE");
  EXPECT_EQ(See(L"late: hi", 3), (Calls{L"select LATE", L"kick", L"select LATE", L"dot"}));
  // Given up after a bounded number of ticks.
  host.roomNicks.pop_back();
  See(L"*** late has joined the room", 10);
  host.roomNicks.push_back(L"late");
  EXPECT_EQ(See(L"late: hi", 3), Calls{});
}

struct NickCase {
  const wchar_t* a;
  const wchar_t* b;
  bool same;
};

TEST(NickComparisonTest, OneWayEverywhere) {
  const NickCase cases[] = {{L"user7", L"User7", true},   {L" user7 ", L"user7", true}, {L"@user7", L"user7", true},
                            {L"@@user7", L"user7", false}, {L"user7", L"user8", false}, {L"", L"", false},
                            {L" ", L"", false},            {L"@", L"", false},         {L"أبو_عمر", L"أبو_عمر", true}};
  for (const NickCase& c : cases) EXPECT_EQ(SameNick(c.a, c.b), c.same) << c.a << L"|" << c.b;
  EXPECT_EQ(FindNickRow({L"a", L"@B", L"c"}, L"b"), 1);
  EXPECT_EQ(FindNickRow({L"a"}, L""), -1);
}

}  // namespace
}  // namespace bot
