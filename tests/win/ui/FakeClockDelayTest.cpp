/*
 * Checks that waits measured on an installed fake clock finish almost at once in real time while
 * the fake clock moves on by the full wait. Real time comes from the steady clock, fake time from
 * the clock object. Window events still run during such a wait, and destroying the object brings
 * real waiting back.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "support/FakeDelayClock.h"
#include "ui/Delay.h"
#include "ui/Timer.h"

using namespace tovimo::ui;

namespace {

double RealSecondsOf(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(FakeClockDelayTest, LongWaitsOfBothFormsEndAtOnceOnAnInstalledClock) {
  FakeDelayClock clock;
  for (double seconds : {2.0, 61.0, 600.0}) {
    double before = clock.Now();
    EXPECT_LT(RealSecondsOf([&] { Delay(clock, seconds); }), 1.0) << seconds;
    EXPECT_GE(clock.Now() - before, seconds);
    before = clock.Now();
    std::wstring box = std::to_wstring(static_cast<int>(seconds));
    EXPECT_LT(RealSecondsOf([&] { Delay(clock, [&] { return box; }); }), 3.0) << seconds;
    EXPECT_GE(clock.Now() - before, seconds);
    // The form that reads its seconds from a text may overrun by about one second: 61 must end
    // before 62.01.
    EXPECT_LT(clock.Now() - before, seconds + 1.01);
  }
}

TEST(FakeClockDelayTest, EventsStillRunDuringAFakeWait) {
  FakeDelayClock clock(100);
  Timer timer;
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  timer.SetInterval(10);
  timer.SetEnabled(true);
  Delay(clock, 600);  // ends early in real time: the first tick ends the wait, and the clock jumps
  EXPECT_GE(ticks, 1);
}

TEST(FakeClockDelayTest, RemovingTheClockPutsTheSteadyClockBack) {
  {
    FakeDelayClock clock;
    Delay(clock, 30);
  }
  EXPECT_GE(RealSecondsOf([] { Delay(0.2); }), 0.15);
}

}  // namespace
