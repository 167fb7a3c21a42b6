// Clones flooding in, on the clock the bot's timers keep: the bot posts at most one automatic post a tick, answers
// the user's request within the few ticks the waiting messages' bound allows, and nothing it posted runs a
// command when it comes back, whenever it comes back.
#include <gtest/gtest.h>

#include <string>

#include "CloneFlood.h"
#include "bot/WaitingMessages.h"

namespace bot {
namespace {

TEST(CloneFloodTest, AtMostOneAutomaticPostATickTheRequestAnsweredAndNothingRunFromAnEcho) {
  constexpr int kFewTicks = static_cast<int>(WaitingMessages::kMessages / RoomBot::kMessagesPerTick);
  for (bool welcome : {true, false}) {
    for (int gapMs : {2, 10}) {
      for (int clones : {100, 300, 1000}) {
        for (int echoMs : {0, 300, 1500}) {
          for (RequestMoment moment : {RequestMoment::Middle, RequestMoment::After}) {
            const FloodFigures f = PlayCloneFlood({clones, gapMs, echoMs, welcome, moment});
            const std::string setup = "welcome " + std::to_string(welcome) + ", " + std::to_string(clones) +
                                      " clones " + std::to_string(gapMs) + " ms apart, echoes " +
                                      std::to_string(echoMs) + " ms late, request " +
                                      (moment == RequestMoment::Middle ? "in the middle" : "right after");
            EXPECT_LE(f.mostAutomaticPostsInATick, 1) << setup;
            EXPECT_EQ(f.answers, 1) << setup;
            EXPECT_GE(f.answerTicks, 0) << setup;
            EXPECT_LE(f.answerTicks, kFewTicks) << setup;
            EXPECT_EQ(f.runFromEchoes, 0) << setup;
            if (welcome) {
              EXPECT_GT(f.automaticPosts, 0) << setup;
              EXPECT_GT(f.skipped, 0) << setup;
            }
          }
        }
      }
    }
  }
}

// A clone named as the user's line, alone in its note so that its notice is read as a join, and a welcome that
// writes a whisper block: read back late, beside the clones' floods, neither runs anything.
TEST(CloneFloodTest, WelcomesThatReadAsTheUsersLinesRunNothingWhenTheyComeBack) {
  struct Case {
    const wchar_t* welcome;
    const wchar_t* nick;
  };
  const Case cases[] = {
      {L"welcome %u", L"&الله"},
      {L"welcome %u", L"Me: البقرة7"},
      {L"(whisper)\r***** Whisper\r%u\r***** End Whisper", L"&الله"},
  };
  for (const Case& c : cases) {
    for (int echoMs : {0, 300, 1500}) {
      ClockedRoom room(echoMs);
      room.host.switches.WelcomeEnabled = true;
      room.host.welcomeTemplate = c.welcome;
      for (int i = 0; i < 40; ++i) {
        room.At(1000 + i * 60, L"*** " + std::wstring(c.nick) + L" has joined the room");
        room.At(1000 + i * 60 + 20, L"*** " + CloneNick(i) + L" has joined the room");
      }
      room.PlayUntil(8000);
      int posts = 0;
      for (const ClockedRoom::Tick& tick : room.ticks) {
        for (const std::wstring& call : tick.calls) {
          EXPECT_FALSE(RunsACommand(call)) << c.nick << L", " << echoMs << L" ms: " << call;
          posts += call.starts_with(L"post ");
        }
      }
      EXPECT_GT(posts, 0) << c.nick;
    }
  }
}

}  // namespace
}  // namespace bot
