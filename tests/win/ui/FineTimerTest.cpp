// The fine timer: ticks on the thread that started it, one at a time however busy that thread is, none after it
// stops, and never ahead of the window's own timers for long.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "ui/Delay.h"
#include "ui/FineTimer.h"
#include "ui/Timer.h"

using namespace tovimo::ui;

namespace {

void StartFine(Timer& timer, int milliseconds) {
  timer.SetPrecision(Timer::Precision::Fine);
  timer.SetInterval(milliseconds);
  timer.SetEnabled(true);
}

TEST(FineTimerTest, TicksOnTheThreadThatStartedIt) {
  Timer timer;
  int ticks = 0;
  bool elsewhere = false;
  const DWORD thread = GetCurrentThreadId();
  timer.onTick = [&] {
    ++ticks;
    elsewhere = elsewhere || GetCurrentThreadId() != thread;
  };
  StartFine(timer, 5);
  Delay(0.3);
  timer.SetEnabled(false);
  EXPECT_GE(ticks, 10);
  EXPECT_FALSE(elsewhere);
}

int TakeWaitingTicks() {
  int waiting = 0;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, FineTimer::kTickMessage, FineTimer::kTickMessage, PM_REMOVE)) ++waiting;
  return waiting;
}

bool TickWaiting() {
  MSG msg;
  return PeekMessageW(&msg, nullptr, FineTimer::kTickMessage, FineTimer::kTickMessage, PM_NOREMOVE);
}

// Ticks are coalesced: a thread busy for many intervals finds one waiting.
TEST(FineTimerTest, ABusyThreadFindsOneTickWaiting) {
  TakeWaitingTicks();  // one an earlier test's timer posted before it stopped, which would run nothing
  Timer timer;
  timer.onTick = [] {};
  StartFine(timer, 1);
  // The timer's thread may wait for a processor on a busy machine: the first tick is waited for, then many more
  // intervals pass.
  for (const ULONGLONG start = GetTickCount64(); !TickWaiting() && GetTickCount64() - start < 5000;) Sleep(1);
  Sleep(100);
  const int waiting = TakeWaitingTicks();
  timer.SetEnabled(false);
  EXPECT_EQ(waiting, 1);
}

TEST(FineTimerTest, NoTickRunsAfterItStops) {
  for (bool destroyed : {false, true}) {
    int ticks = 0;
    {
      auto timer = std::make_unique<Timer>();
      timer->onTick = [&] { ++ticks; };
      StartFine(*timer, 1);
      Sleep(30);  // a tick is posted
      if (destroyed)
        timer.reset();
      else
        timer->SetEnabled(false);
      Delay(0.1);
    }
    EXPECT_EQ(ticks, 0) << (destroyed ? "destroyed" : "stopped");
  }
}

// A posted tick always comes before a window timer's: cleared before its handler had run, the next tick of a handler
// slower than the interval would always wait in the queue.
TEST(FineTimerTest, ATickSlowerThanItsIntervalLeavesTheWindowTimersTheirTurn) {
  Timer fine, window;
  int windowTicks = 0;
  fine.onTick = [] { Sleep(10); };
  window.onTick = [&] { ++windowTicks; };
  StartFine(fine, 5);
  window.SetInterval(30);
  window.SetEnabled(true);
  Delay(0.6);
  fine.SetEnabled(false);
  window.SetEnabled(false);
  EXPECT_GE(windowTicks, 8);
}

}  // namespace
