// The bot's own posts against its pace, in floods and with the ticks late as a busy window makes them: never two
// in a tick and never closer than 400 ms, so never more than three in a second; the welcomes and replies beyond the
// pace skipped, the clear text after sanctions, the announcements and the debate's time later, but never lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutomaticPostScenes.h"

namespace bot {
namespace {

// A waiting post goes within two ticks of the post before it (late ticks may come 200 ms apart), and a sanction's
// clear text may wait for a timed post that began waiting first: four ticks at most.
constexpr int kClearTextTicks = 4;

TEST(AutomaticPostPaceTest, AutomaticPostsKeepTheirPaceAndTheDeferredOnesStillGo) {
  const AutomaticPostScene scenes[] = {
      {.name = "welcomes, ticks late", .tickLateMs = kLateTicks, .joins = true},
      {.name = "replies to others, ticks late", .tickLateMs = kLateTicks, .greetings = true},
      {.name = "joins and links", .tickLateMs = {}, .joins = true, .links = true},
      {.name = "joins and links, ticks late", .tickLateMs = kLateTicks, .joins = true, .links = true},
      {.name = "timed posts beside joins and links", .tickLateMs = {}, .joins = true, .links = true, .timed = true},
      {.name = "timed posts beside joins and links, ticks late",
       .tickLateMs = kLateTicks,
       .joins = true,
       .links = true,
       .timed = true},
  };
  for (const AutomaticPostScene& scene : scenes) {
    const AutomaticPostFigures f = PlayAutomaticPostScene(scene);
    EXPECT_LE(f.mostInATick, 1) << scene.name;
    EXPECT_GE(f.LeastGapMs(), 400) << scene.name;
    EXPECT_LE(f.MostInASecond(), 3) << scene.name;
    EXPECT_EQ(f.welcomes > 0, scene.joins) << scene.name;
    EXPECT_EQ(f.replies > 0, scene.greetings) << scene.name;
    EXPECT_EQ(f.sanctions > 0, scene.links) << scene.name;
    EXPECT_GE(f.longestClearTextWait, 0) << scene.name << ": a sanction's clear text never came";
    EXPECT_LE(f.longestClearTextWait, kClearTextTicks) << scene.name;
    EXPECT_EQ(f.announcements, scene.timed ? kSceneAnnouncements : 0) << scene.name;
    EXPECT_EQ(f.debateTimes, scene.timed ? kSceneDebateTimes : 0) << scene.name;
  }
}

// A clear text that waits for the pace follows its sanction in the next tick, but not into another room.
TEST(AutomaticPostPaceTest, AClearTextThatWaitsGoesInTheNextTickOfItsRoomOnly) {
  using Calls = std::vector<std::wstring>;
  for (bool anotherRoom : {false, true}) {
    RecordingHost host;
    RoomBot bot(host);
    host.switches.WelcomeEnabled = true;
    host.switches.LinkSanctionEnabled = true;
    host.switches.ClearTextAfterKick = true;
    bot.ReadRoomFromNow();
    for (const wchar_t* message : {L"*** joiner has joined the room", L"Stranger: see www.bad.example"}) {
      host.Say(message);
      host.now += UserSends::kLengthSeconds;
      bot.NoteRoomLength();
    }
    bot.RoomBotTick();
    EXPECT_EQ(host.calls, (Calls{L"joined joiner", L"post welcome joiner", L"select Stranger", L"dot"}));
    if (anotherRoom) bot.ReadRoomFromNow();
    host.calls.clear();
    for (int tick = 0; tick < 3; ++tick) {
      host.now += 0.4;
      bot.RoomBotTick();
    }
    EXPECT_EQ(host.calls, anotherRoom ? Calls{} : Calls{L"clear text"}) << "another room: " << anotherRoom;
  }
}

// The second announcement rotation posts on a timer of its own: never within 400 ms of the bot's post, and the tick
// it posts in has no other automatic post.
TEST(AutomaticPostPaceTest, TheSecondRotationsPostKeepsThePaceOfTheBotsPosts) {
  RecordingHost host;
  RoomBot bot(host);
  host.switches.WelcomeEnabled = true;
  bot.ReadRoomFromNow();
  EXPECT_TRUE(bot.TakeAnnouncement2Post()) << "no post went before it";
  host.Say(L"*** joiner has joined the room");
  bot.RoomBotTick();
  EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"joined joiner"})) << "a welcome in the rotation's tick";
  host.now += 0.4;
  host.Say(L"*** other has joined the room");
  bot.RoomBotTick();
  EXPECT_EQ(host.calls.back(), L"post welcome other");
  host.now += 0.39;
  EXPECT_FALSE(bot.TakeAnnouncement2Post()) << "390 ms after the welcome";
  host.now += 0.01;
  EXPECT_TRUE(bot.TakeAnnouncement2Post()) << "400 ms after the welcome";
}

}  // namespace
}  // namespace bot
