/*
 * Lets the feature timers run in real time and checks which operations their ticks reach. Each
 * test fills slots of the operations table with small counting functions. The timing tests switch
 * timers on, by Start or singly, and let ticks arrive during Delay; the last two call Tick
 * directly and need no wait.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>

#include "shell/FeatureTimers.h"
#include "ui/Delay.h"

using namespace shell;

namespace {

TEST(FeatureTimersTest, FromStartOnlyTheRotationAndThePrayerClockTick) {
  FeatureTimers timers;
  std::set<int> fired;
  for (int i = 0; i < kFeatureTimerCount; ++i) timers.operations[i] = [&fired, i] { fired.insert(i); };
  for (int i = 0; i < kFeatureTimerCount; ++i) EXPECT_FALSE(timers[i].Enabled()) << i;
  timers.Start();
  tovimo::ui::Delay(0.5);
  EXPECT_EQ(fired, (std::set<int>{kAnnouncements2Timer, kPrayerClockTimer}));
  for (int i = 0; i < kFeatureTimerCount; ++i) EXPECT_EQ(timers[i].Interval(), 100) << i;
}

TEST(FeatureTimersTest, SwitchingATimerOnRunsItsOperationEveryHundredMilliseconds) {
  FeatureTimers timers;
  int posts = 0;
  timers.operations[kCommentaryPostTimer] = [&] {
    ++posts;
    // At 100 ms a tick, several more would fit into the 0.6 s below, so a count of 1 shows that
    // switching off from inside the operation holds.
    timers.CommentaryPostTimer().SetEnabled(false);  // one-shot, as the timed posts are
  };
  timers.CommentaryPostTimer().SetEnabled(true);
  tovimo::ui::Delay(0.6);
  EXPECT_EQ(posts, 1);
}

TEST(FeatureTimersTest, AWaitingOperationLetsTheOthersTickAndIsNotReentered) {
  FeatureTimers timers;
  std::map<int, int> ticksDuringWait;
  int depth = 0, deepest = 0;
  bool waiting = false;
  timers.operations[kHadithPostTimer] = [&] {
    // A second entry during the wait would raise deepest to 2, since depth falls only after Delay
    // returns.
    deepest = std::max(deepest, ++depth);
    waiting = true;
    tovimo::ui::Delay(1);
    waiting = false;
    --depth;
    timers.HadithPostTimer().SetEnabled(false);
  };
  for (int i : {kAnnouncements2Timer, kPrayerClockTimer})
    timers.operations[i] = [&, i] {
      if (waiting) ++ticksDuringWait[i];
    };
  timers.Start();
  timers.HadithPostTimer().SetEnabled(true);
  // Covers the first tick at about 0.1 s and the 1 s wait it starts, with time left over for a
  // stray second run.
  tovimo::ui::Delay(1.6);
  EXPECT_EQ(deepest, 1);
  EXPECT_FALSE(timers.HadithPostTimer().Enabled());
  EXPECT_GE(ticksDuringWait[kAnnouncements2Timer], 3);
  EXPECT_GE(ticksDuringWait[kPrayerClockTimer], 3);
}

TEST(FeatureTimersTest, TheRecitationFollowIsThePanelsOwnTimerAtIndexEleven) {
  FeatureTimers timers;
  tovimo::ui::Timer panelTimer;
  int follows = 0, viaTable = 0;
  panelTimer.onTick = [&] { ++follows; };
  timers.operations[kRecitationFollowTimer] = [&] { ++viaTable; };
  timers.AdoptRecitationFollowTimer(panelTimer);
  EXPECT_EQ(&timers.RecitationFollowTimer(), &panelTimer);
  EXPECT_EQ(panelTimer.Interval(), 100);
  EXPECT_FALSE(panelTimer.Enabled());
  // The tick goes to the adopted timer's onTick; the operation set in the table for this index is
  // passed over.
  timers.Tick(kRecitationFollowTimer);
  EXPECT_EQ(follows, 1);
  EXPECT_EQ(viaTable, 0);
}

TEST(FeatureTimersTest, TicksOutsideTheTableDoNothing) {
  FeatureTimers timers;
  int ran = 0;
  for (int i = 0; i < kFeatureTimerCount; ++i) timers.operations[i] = [&] { ++ran; };
  for (int index : {-1, -32768, 12, 32767}) timers.Tick(index);
  EXPECT_EQ(ran, 0);
}

}  // namespace
