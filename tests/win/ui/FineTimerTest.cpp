// The fine timer: ticks on the thread that started it, one at a time however busy that thread is, none after it
// stops, never ahead of the window's own timers for long, and again after a tick that could not be posted.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>
#include <thread>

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

// A second thread's timer ticks there, not on the thread that made the first timer.
TEST(FineTimerTest, ASecondThreadsTimerTicksOnThatThread) {
  Timer first;
  first.onTick = [] {};
  StartFine(first, 5);
  DWORD tickedOn = 0, started = 0;
  std::thread other([&] {
    started = GetCurrentThreadId();
    Timer timer;
    timer.onTick = [&] { tickedOn = GetCurrentThreadId(); };
    StartFine(timer, 5);
    for (const ULONGLONG begin = GetTickCount64(); tickedOn == 0 && GetTickCount64() - begin < 5000;) Delay(0.02);
    timer.SetEnabled(false);
  });
  other.join();
  first.SetEnabled(false);
  EXPECT_NE(tickedOn, 0u);
  EXPECT_EQ(tickedOn, started);
}

// A tick the queue did not take (the post failed) leaves nothing waiting: the next interval posts again.
TEST(FineTimerTest, ATickThatCouldNotBePostedIsPostedAtTheNextInterval) {
  std::atomic<int> attempts = 0;
  int ticks = 0;
  FineTimer timer([&] { ++ticks; }, [&](void* window, unsigned message, std::uintptr_t serial) {
    if (++attempts <= 3) return false;
    return PostMessageW(static_cast<HWND>(window), message, static_cast<WPARAM>(serial), 0) != FALSE;
  });
  ASSERT_TRUE(timer.Start(5));
  for (const ULONGLONG begin = GetTickCount64(); ticks < 3 && GetTickCount64() - begin < 5000;) Delay(0.02);
  timer.Stop();
  EXPECT_GE(attempts, 6);
  EXPECT_GE(ticks, 3);
}

// Only an interval finer than the system's default step asks the whole computer's timer for 1 ms steps, and only
// while it runs.
TEST(FineTimerTest, OnlyAFineIntervalAsksForFineSteps) {
  FineTimer timer([] {});
  ASSERT_TRUE(timer.Start(5));
  EXPECT_TRUE(timer.FineSteps());
  ASSERT_TRUE(timer.Start(FineTimer::kCoarseStepMilliseconds + 9));
  EXPECT_FALSE(timer.FineSteps());
  ASSERT_TRUE(timer.Start(5));
  timer.Stop();
  EXPECT_FALSE(timer.FineSteps());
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
