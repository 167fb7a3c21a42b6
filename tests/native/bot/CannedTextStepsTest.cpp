// The canned-text steps of the bot's tick: each posts once per trigger and never floods the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace bot {
namespace {

constexpr double kTickSeconds = 0.4;

class CannedTextStepsTest : public testing::Test {
 protected:
  CannedTextStepsTest() {
    host.onPosted = [this](const std::wstring& text) { bot.RememberPost(text); };
    bot.ReadRoomFromNow();
  }
  // The posts of ticks ticks after the room showed message (none when empty).
  std::vector<std::wstring> Posts(const std::wstring& message, int ticks = 1) {
    if (!message.empty()) host.Say(message);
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

  RecordingHost host;
  RoomBot bot{host};
};

TEST_F(CannedTextStepsTest, OneWelcomePerJoinNotice) {
  host.switches.WelcomeEnabled = true;
  Posts(L"Me: hello");
  EXPECT_EQ(Posts(L"*** user7 has joined the room", 20), Texts{L"welcome user7"});
  EXPECT_EQ(Posts(L"user7: salam", 3), Texts{});
  EXPECT_EQ(Posts(L"*** user7 has joined the room", 20), Texts{L"welcome user7"});
  EXPECT_EQ(Posts(L"*** user8 has joined the room", 2), Texts{L"welcome user8"});
  host.welcomeTemplate.clear();
  EXPECT_EQ(Posts(L"*** user9 has joined the room", 20), Texts{});
  host.switches.WelcomeEnabled = false;
  host.welcomeTemplate = L"x";
  EXPECT_EQ(Posts(L"*** user10 has joined the room", 5), Texts{});
}

TEST_F(CannedTextStepsTest, AListedNickRejoiningIsKickedAgain) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"KickedNick"};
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

TEST_F(CannedTextStepsTest, ALineGetsOneReply) {
  host.switches.OthersAutoReplyEnabled = true;
  host.othersPairs = {{L"Salam", L"salam", L"alaikum"}, {L"no", L"and you %u", L"no"}};
  EXPECT_EQ(Posts(L"user7: salam alaikum", 20), Texts{L"and you user7"});
  EXPECT_TRUE(bot.lineState().MessageHandled());
  EXPECT_EQ(Posts(L"Me: salam", 5), Texts{});
}

TEST_F(CannedTextStepsTest, AReplyHoldingItsTriggerIsNotAnsweredWithTheOwnNickUnread) {
  host.switches.OthersAutoReplyEnabled = true;
  host.own = L"";
  host.echo = true;
  host.echoNick = L"RealMe";
  host.othersPairs = {{L"peace"}, {L"Peace to you, %u"}};
  EXPECT_EQ(Posts(L"user7: peace", 20), Texts{L"Peace to you, user7"});
}

TEST_F(CannedTextStepsTest, TwoOwnPhrasesAnsweringEachOtherPostOnce) {
  host.switches.OwnAutoReplyEnabled = true;
  host.echo = true;
  host.ownPairs = {{L"a", L"b"}, {L"b", L"a"}};  // a answers b, b answers a
  EXPECT_EQ(Posts(L"Me: a", 20), Texts{L"b"});
  EXPECT_EQ(Posts(L"user7: a", 3), Texts{});
}

TEST_F(CannedTextStepsTest, AnnouncementsRotateEveryIntervalTicks) {
  host.switches.Announcements1Enabled = true;
  host.interval = L"30";
  host.savedTexts = {L"A", L"B", L"C"};
  host.selectedSavedText = 0;
  host.Say(L"Me: hello");
  std::vector<std::pair<int, std::wstring>> posted;
  for (int tick = 1; tick <= 95; ++tick) {
    host.calls.clear();
    bot.RoomBotTick();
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
  host.savedTexts = {L""};
  EXPECT_EQ(Posts(L"Me: hello", 200), Texts{});
}

TEST_F(CannedTextStepsTest, TheDebateTimePostsOncePerIntervalWhileCommandsAreAnswered) {
  struct Case {
    const wchar_t* interval;
    size_t posts;
  };
  for (const Case& c : {Case{L"30", 4}, Case{L"0", 10}, Case{L"abc", 10}, Case{L"45", 3}}) {
    RecordingHost host;
    RoomBot bot{host};
    bot.ReadRoomFromNow();
    host.debate = RunningDebate{L"Ulvane", L"00", L"05", L"09", c.interval};
    host.Say(L"Me: hello");
    size_t posts = 0;
    for (int tick = 0; tick * kTickSeconds < 95; ++tick) {
      host.calls.clear();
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
  Posts(L"Me: hello", 1);
  host.debate = RunningDebate{L"Ulvane", L"00", L"01", L"00", L"30"};
  EXPECT_EQ(Posts(L"Me: hello", 1).size(), 1u);
}

}  // namespace
}  // namespace bot
