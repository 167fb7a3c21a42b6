/*
 * Checks an array of timers that report to one shared handler with their index. Ticks come either
 * from enabled timers while Delay handles messages, or directly through Tick. A slot can also be
 * given a separate timer, which then ticks to its own handler in place of the shared one.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ui/Delay.h"
#include "ui/TimerArray.h"

using namespace tovimo::ui;

namespace {

TEST(TimerArrayTest, TicksReachTheSharedHandlerWithTheirIndex) {
  TimerArray timers(4, 20);
  std::vector<int> fired;
  timers.onTick = [&](int index) {
    // A 20 ms timer can tick many times in 0.3 s, so each index is recorded once and the result
    // does not depend on timing.
    if (std::find(fired.begin(), fired.end(), index) == fired.end()) fired.push_back(index);
  };
  timers[1].SetEnabled(true);
  timers[3].SetEnabled(true);
  Delay(0.3);
  std::sort(fired.begin(), fired.end());
  EXPECT_EQ(fired, (std::vector<int>{1, 3}));
  EXPECT_EQ(timers[0].Interval(), 20);
}

TEST(TimerArrayTest, IndexesOutsideTheArrayDoNothing) {
  TimerArray timers(3, 100);
  int calls = 0;
  timers.onTick = [&](int) { ++calls; };
  // Tick ignores an index outside the array, while the subscript operator throws for one.
  for (int index : {-1, -32768, 3, 100}) timers.Tick(index);
  EXPECT_EQ(calls, 0);
  EXPECT_THROW(timers[3], std::out_of_range);
  EXPECT_THROW(timers[-1], std::out_of_range);
  timers.Tick(2);
  EXPECT_EQ(calls, 1);
}

TEST(TimerArrayTest, OneTimersWaitLetsTheOthersTickButNeverItself) {
  TimerArray timers(2, 20);
  int depth0 = 0, deepest0 = 0, ticks1DuringWait = 0;
  bool waiting = false;
  timers.onTick = [&](int index) {
    if (index == 1) {
      if (waiting) ++ticks1DuringWait;
      return;
    }
    // The depth is raised before it is compared, so a plain run gives 1 and a tick arriving inside
    // the handler's own wait would give 2.
    deepest0 = std::max(deepest0, ++depth0);
    waiting = true;
    Delay(0.5);
    waiting = false;
    --depth0;
  };
  timers[0].SetEnabled(true);
  timers[1].SetEnabled(true);
  Delay(1.2);
  timers[0].SetEnabled(false);
  EXPECT_EQ(deepest0, 1);
  EXPECT_GE(ticks1DuringWait, 3);
}

TEST(TimerArrayTest, AnAdoptedTimerKeepsItsHandlerAndTakesTheSlot) {
  TimerArray timers(2, 30);
  Timer own;
  int ownTicks = 0, shared = 0;
  own.onTick = [&] { ++ownTicks; };
  timers.onTick = [&](int) { ++shared; };
  // The slot refers to this very object, which takes the array's 30 ms interval but keeps its own
  // handler.
  timers.Adopt(1, own);
  EXPECT_EQ(&timers[1], &own);
  EXPECT_EQ(own.Interval(), 30);
  timers.Tick(1);
  EXPECT_EQ(ownTicks, 1);
  EXPECT_EQ(shared, 0);
  timers[1].SetEnabled(true);
  Delay(0.3);
  // One tick came from the direct call above, so 2 requires at least one from the running timer.
  EXPECT_GE(ownTicks, 2);
  EXPECT_EQ(shared, 0);
}

}  // namespace
