/*
 * Checks that timers keep ticking while Delay waits, and how the two behave when a wait runs
 * inside a tick. Delay handles messages as it waits, so handlers run on the same thread in the
 * middle of the caller's statement, and the counters need no locking. One form takes a number of
 * seconds; the other takes a function returning text, which it calls again during the wait.
 * Expected tick counts are mostly low minimums, so a slow machine does not fail them.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/Delay.h"
#include "ui/Timer.h"

using namespace tovimo::ui;

namespace {

TEST(TimerDelayTest, TimerTicksWhileDelayWaits) {
  Timer timer;
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  timer.SetInterval(100);
  timer.SetEnabled(true);
  Delay(2);
  EXPECT_GE(ticks, 3);
}

TEST(TimerDelayTest, TimerIsNotReenteredWhileItsHandlerDelays) {
  Timer timer;
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  timer.onTick = [&] {
    ++ticks;
    // Depth goes up on entry and down after the wait, so a tick let in during the wait would raise
    // the maximum to 2.
    deepest = std::max(deepest, ++depth);
    Delay(0.5);  // several intervals pass inside this wait
    --depth;
  };
  timer.SetInterval(50);
  timer.SetEnabled(true);
  Delay(2);
  timer.SetEnabled(false);
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(deepest, 1);
}

TEST(TimerDelayTest, DelayInsideAnotherTimersHandlerLetsOtherTimersRun) {
  Timer waiting;
  Timer other;
  int otherTicksDuringWait = 0;
  bool waited = false;
  waiting.onTick = [&] {
    // Stopping first makes this handler run once; its 10 ms interval would otherwise bring it
    // round again after the wait.
    waiting.SetEnabled(false);
    int before = 0;
    other.onTick = [&] { ++before; };
    Delay(1);
    otherTicksDuringWait = before;
    waited = true;
  };
  other.SetInterval(50);
  other.SetEnabled(true);
  waiting.SetInterval(10);
  waiting.SetEnabled(true);
  Delay(1.5);
  EXPECT_TRUE(waited);
  EXPECT_GE(otherTicksDuringWait, 2);
}

TEST(TimerDelayTest, DisabledTimerDoesNotTick) {
  Timer timer;
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  timer.SetInterval(20);
  timer.SetEnabled(true);
  timer.SetEnabled(false);
  Delay(0.3);
  EXPECT_EQ(ticks, 0);
}

TEST(TimerDelayTest, ZeroDelayStillProcessesPendingEvents) {
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // gives this thread a queue
  Timer timer;
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  timer.SetInterval(10);
  timer.SetEnabled(true);
  // Sleep handles no messages, so several 10 ms intervals pass without a tick. Delay(0) then
  // delivers one tick, not one for each interval missed.
  Sleep(50);
  Delay(0);
  EXPECT_EQ(ticks, 1);
}

TEST(TimerDelayTest, TextFormReadsItsValueAnewOnEveryPass) {
  // The pause box first says a minute; a tick shortens it, and the wait ends by the new value.
  std::wstring pauseBox = L" 60 seconds";
  Timer shorten;
  shorten.onTick = [&] {
    shorten.SetEnabled(false);
    pauseBox = L"0.2";
  };
  shorten.SetInterval(50);
  shorten.SetEnabled(true);
  int reads = 0;
  Delay([&] {
    ++reads;
    return pauseBox;
  });
  EXPECT_EQ(pauseBox, L"0.2");
  // One read finds the minute and a later one finds 0.2; a wait that kept its first value would
  // last the full minute.
  EXPECT_GE(reads, 2);
}

TEST(TimerDelayTest, TextFormEndsQuietlyWhenReadingFails) {
  // An exception from the reader ends the wait and does not leave Delay; if it did, the test would
  // fail before SUCCEED.
  Delay([]() -> std::wstring { throw std::runtime_error("box gone"); });
  SUCCEED();
}

}  // namespace
