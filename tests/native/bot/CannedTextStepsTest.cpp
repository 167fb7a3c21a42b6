// The canned-text steps of the bot's tick: each posts once per trigger and never floods the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace bot {
namespace {

// A debate's interval is in seconds and an announcement's in ticks: 30 means 75 ticks for the
// first, but 30 ticks, or 12 seconds, for the second.
constexpr double kTickSeconds = 0.4;

class CannedTextStepsTest : public testing::Test {
 protected:
  // The room had its past when it was chosen.
  CannedTextStepsTest() {
    host.HandPostsTo(bot);
    for (int i = 0; i < 12; ++i) host.Say(L"user" + std::to_wstring(i) + L": the room before it was chosen");
    // The twelve lines are said before this call, so they count as past and must bring no welcome
    // or reply in the tests.
    bot.ReadRoomFromNow();
  }
  // The posts of ticks ticks after the room showed message (none when empty).
  std::vector<std::wstring> Posts(const std::wstring& message, int ticks = 1) {
    if (!message.empty()) host.Say(message);
    // Cleared after the message and before the ticks, so host.calls afterwards holds the calls of
    // these ticks alone. Some tests read it directly once Posts returns, to see kicks and other
    // calls that are not posts.
    host.calls.clear();
    for (int i = 0; i < ticks; ++i) {
      bot.RoomBotTick();
      host.now += kTickSeconds;
    }
    std::vector<std::wstring> posts;
    for (const auto& call : host.calls)
      if (call.starts_with(L"post ")) posts.push_back(call.substr(5));
    return posts;
  }
  using Texts = std::vector<std::wstring>;

  // Must stay declared before bot, which is built from it: members are constructed in the order of
  // their declaration.
  RecordingHost host;
  RoomBot bot{host};
};

TEST_F(CannedTextStepsTest, OneWelcomePerJoinNotice) {
  host.switches.WelcomeEnabled = true;
  Posts(L"Me: hello");
  EXPECT_EQ(Posts(L"*** user7 has joined the room", 20), Texts{L"welcome user7"});
  EXPECT_EQ(Posts(L"user7: salam", 3), Texts{});
  // The same notice counts as a new join once it is shown again, while twenty ticks over one
  // notice give a single welcome.
  EXPECT_EQ(Posts(L"*** user7 has joined the room", 20), Texts{L"welcome user7"});
  EXPECT_EQ(Posts(L"*** user8 has joined the room", 2), Texts{L"welcome user8"});
  // With an empty template nothing is posted even though the switch is on.
  host.welcomeTemplate.clear();
  EXPECT_EQ(Posts(L"*** user9 has joined the room", 20), Texts{});
  host.switches.WelcomeEnabled = false;
  host.welcomeTemplate = L"x";
  EXPECT_EQ(Posts(L"*** user10 has joined the room", 5), Texts{});
}

// Whatever comes in a tick, one welcome or reply to another goes; the rest are skipped, not kept for later. The
// user's own phrase and his request are answered all the same.
TEST_F(CannedTextStepsTest, OneAutomaticPostATickAndTheUsersAnswersBesideIt) {
  host.switches.WelcomeEnabled = true;
  host.switches.OthersAutoReplyEnabled = true;
  host.switches.OwnAutoReplyEnabled = true;
  host.othersPairs = {{L"salam"}, {L"and you %u"}};
  host.ownPairs = {{L"hello all"}, {L"hello from me"}};
  for (const wchar_t* message : {L"*** a has joined the room", L"user7: salam", L"*** b has joined the room",
                                 L"Stranger: salam", L"Me: hello all", L"Me: البقرة255"}) {
    host.Say(message);
    // The clock moves on and the length is noted after each line, so the bot has a reading between
    // the messages although a single tick then handles all six.
    host.now += UserSends::kLengthSeconds;
    bot.NoteRoomLength();
  }
  host.calls.clear();
  bot.RoomBotTick();
  // The welcome of a takes the tick's one automatic post. The reply to user7, the welcome of b and
  // the reply to Stranger are the three skipped. The join of b is still reported to the host: only
  // its post is dropped.
  EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"joined a", L"post welcome a", L"joined b",
                                                   L"post hello from me", L"verse البقرة255"}));
  EXPECT_EQ(bot.automaticPostsSkipped(), 3);
  EXPECT_EQ(Posts(L"", 5), Texts{}) << "nothing skipped comes later";
  EXPECT_EQ(Posts(L"user8: salam", 1), Texts{L"and you user8"}) << "the next tick's post is free";
}

// An announcement or the debate's time that finds the tick's post gone goes in the next tick, whose post is kept
// for it.
TEST_F(CannedTextStepsTest, ATimedPostThatFindsTheTicksPostGoneGoesFirstInTheNextTick) {
  host.switches.WelcomeEnabled = true;
  host.switches.Announcements1Enabled = true;
  host.interval = L"30";
  host.savedTexts = {L"A", L"B", L"C"};
  host.selectedSavedText = 0;
  std::vector<std::pair<int, std::wstring>> posted;
  for (int tick = 1; tick <= 61; ++tick) {
    if (tick == 30 || tick == 31) host.Say(L"*** joiner" + std::to_wstring(tick) + L" has joined the room");
    for (const std::wstring& post : Posts(L"")) posted.emplace_back(tick, post);
  }
  // At tick 30 the welcome takes the post that B was due for, so B goes at 31 and the welcome of
  // joiner31 is the one skipped. C follows at 61, not 60: the next interval runs from the tick in
  // which B really went.
  EXPECT_EQ(posted, (std::vector<std::pair<int, std::wstring>>{{30, L"welcome joiner30"}, {31, L"B"}, {61, L"C"}}));
  EXPECT_EQ(bot.automaticPostsSkipped(), 1);

  // The debate's first notice is due at once but finds the post taken by joiner62, so it goes a
  // tick later in place of the welcome of joiner63.
  host.debate = RunningDebate{L"Ulvane", L"00", L"05", L"09", L"30"};
  EXPECT_EQ(Posts(L"*** joiner62 has joined the room"), Texts{L"welcome joiner62"});
  EXPECT_EQ(Posts(L"*** joiner63 has joined the room"), Texts{ComposeRemainingTime(L"Ulvane", L"00", L"05", L"09").text});
}

TEST_F(CannedTextStepsTest, AListedNickRejoiningIsKickedAgain) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"KickedNick"};
  // Runs the ticks through Posts for its side effect and then counts the kicks left in host.calls.
  auto kicks = [&](const std::wstring& line, int ticks) {
    Posts(line, ticks);
    return std::count(host.calls.begin(), host.calls.end(), L"kick");
  };
  EXPECT_EQ(kicks(L"*** KickedNick has joined the room", 20), 1);
  EXPECT_EQ(kicks(L"*** KickedNick has left the room", 2), 0);
  EXPECT_EQ(kicks(L"*** KickedNick has joined the room", 20), 1);
  host.roomFound = false;
  EXPECT_EQ(kicks(L"", 3), 0);
  host.roomFound = true;
  EXPECT_EQ(kicks(L"", 5), 0) << "a room unreadable for a while shows no join again";
}

// The client may show a join before its nick list holds the joiner: his sanction is tried again for a while, once
// however often he joins meanwhile.
TEST_F(CannedTextStepsTest, AListedJoinerMissingFromTheNickListIsTriedAgainOnceHoweverOftenHeJoins) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"Ghost"};
  for (int i = 0; i < 3; ++i) Posts(L"*** Ghost has joined the room");
  // The nick appears only after three joins have found nobody to select. The two ticks that follow
  // must then give one selection and one kick, not three.
  host.roomNicks.push_back(L"Ghost");
  Posts(L"", 2);
  EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"select Ghost", L"kick"}));
}

TEST_F(CannedTextStepsTest, ALineGetsOneReply) {
  host.switches.OthersAutoReplyEnabled = true;
  // Row 0 differs in case and does not match. Rows 1 and 2 both occur in the line, and the earlier
  // one alone answers.
  host.othersPairs = {{L"Salam", L"salam", L"alaikum"}, {L"no", L"and you %u", L"no"}};
  EXPECT_EQ(Posts(L"user7: salam alaikum", 20), Texts{L"and you user7"});
  EXPECT_EQ(Posts(L"user7: salam alaikum", 20), Texts{}) << "handled: said again at once, no new request";
  EXPECT_EQ(Posts(L"Me: salam", 5), Texts{});
}

TEST_F(CannedTextStepsTest, AReplyHoldingItsTriggerIsNotAnsweredWithTheOwnNickUnread) {
  host.switches.OthersAutoReplyEnabled = true;
  // Without the user's own nick, the line that comes back from RealMe cannot be told by its nick
  // to be the program's own post. Twenty ticks must still show one reply.
  host.own = L"";
  host.echo = true;
  host.echoNick = L"RealMe";
  host.othersPairs = {{L"peace"}, {L"Peace to you, %u"}};
  EXPECT_EQ(Posts(L"user7: peace", 20), Texts{L"Peace to you, user7"});
}

TEST_F(CannedTextStepsTest, TwoOwnPhrasesAnsweringEachOtherPostOnce) {
  host.switches.OwnAutoReplyEnabled = true;
  // Each post comes back as a line of the room, so the posted b could trigger a, and that b again,
  // without end. The exchange has to stop after the first answer.
  host.echo = true;
  host.ownPairs = {{L"a", L"b"}, {L"b", L"a"}};  // a answers b, b answers a
  EXPECT_EQ(Posts(L"Me: a", 20), Texts{L"b"});
  EXPECT_EQ(Posts(L"user7: a", 3), Texts{});
}

TEST_F(CannedTextStepsTest, AnnouncementsRotateEveryIntervalTicks) {
  host.switches.Announcements1Enabled = true;
  host.interval = L"30";
  host.savedTexts = {L"A", L"B", L"C"};
  // The rotation goes on from the selected row, so with A selected the first post is B, and A
  // comes only after the wrap at tick 90.
  host.selectedSavedText = 0;
  host.Say(L"Me: hello");
  std::vector<std::pair<int, std::wstring>> posted;
  for (int tick = 1; tick <= 95; ++tick) {
    host.calls.clear();
    bot.RoomBotTick();
    host.now += kTickSeconds;
    // Every call is collected, not just the posts, so any other request to the host would fail the
    // comparison.
    for (const auto& call : host.calls) posted.emplace_back(tick, call);
  }
  EXPECT_EQ(posted, (std::vector<std::pair<int, std::wstring>>{{30, L"post B"}, {60, L"post C"}, {90, L"post A"}}));
}

TEST_F(CannedTextStepsTest, NoIntervalOrListThatWouldFlood) {
  host.switches.Announcements1Enabled = true;
  host.savedTexts = {L"A", L"B"};
  for (const wchar_t* interval : {L"0", L"1", L"29", L"abc", L"", L" 30", L"601"}) {
    host.interval = interval;
    EXPECT_EQ(Posts(L"Me: hello", 200), Texts{}) << interval;
  }
  host.interval = L"30";
  host.savedTexts.clear();
  EXPECT_EQ(Posts(L"Me: hello", 200), Texts{});
  // A list holding nothing but an empty text is as silent as an empty one. The 200 ticks would
  // have room for six intervals of 30.
  host.savedTexts = {L""};
  EXPECT_EQ(Posts(L"Me: hello", 200), Texts{});
}

TEST_F(CannedTextStepsTest, TheDebateTimePostsOncePerIntervalWhileCommandsAreAnswered) {
  struct Case {
    const wchar_t* interval;
    size_t posts;
  };
  // The first notice goes at 0 s and the ticks end before 95 s. An interval of 30 gives 0, 30, 60
  // and 90, so 4 posts; 45 gives 3. Both 0 and abc count as ten seconds and give 10.
  for (const Case& c : {Case{L"30", 4}, Case{L"0", 10}, Case{L"abc", 10}, Case{L"45", 3}}) {
    // These hide the fixture's host and bot, so each case starts without the time of an earlier
    // notice.
    RecordingHost host;
    RoomBot bot{host};
    bot.ReadRoomFromNow();
    host.debate = RunningDebate{L"Ulvane", L"00", L"05", L"09", c.interval};
    host.Say(L"Me: hello");
    size_t posts = 0;
    for (int tick = 0; tick * kTickSeconds < 95; ++tick) {
      host.calls.clear();
      // Tick 100 comes 40 s in, about when the ten-second cases have a notice due, and the command
      // must be answered in that same tick.
      if (tick == 100) host.Say(L"Deputy: ..");
      bot.RoomBotTick();
      host.now += kTickSeconds;
      posts += std::count_if(host.calls.begin(), host.calls.end(), [](auto& call) { return call.starts_with(L"post "); });
      if (tick == 100) {
        EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), L"verse at 1"), host.calls.end());
      }
    }
    EXPECT_EQ(posts, c.posts) << c.interval;
  }
}

TEST_F(CannedTextStepsTest, ADebateStartedAgainPostsAtOnce) {
  host.debate = RunningDebate{L"Ulvane", L"00", L"01", L"00", L"30"};
  EXPECT_EQ(Posts(L"Me: hello", 5).size(), 1u);
  host.debate.reset();
  // The bot needs a tick without a debate to see that it ended. Only 2.4 s have passed by the
  // second start, so the 30-second interval alone would still hold the notice back.
  Posts(L"Me: hello", 1);
  host.debate = RunningDebate{L"Ulvane", L"00", L"01", L"00", L"30"};
  EXPECT_EQ(Posts(L"Me: hello", 1).size(), 1u);
}

}  // namespace
}  // namespace bot
