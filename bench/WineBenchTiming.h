#pragma once
// Timing for the benches that run under Wine: a step timed until the window has answered every message it
// caused, window events kept running for a while, the process's CPU time, the longest gap between the ticks of
// a 400 ms timer (the room bot's period) while steps run, and the longest stall of a window's message loop seen
// from another thread.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "ui/MessageLoop.h"

using BenchClock = std::chrono::steady_clock;

// Milliseconds from start to now.
inline double MsSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Milliseconds of one step, the window's pending messages included.
inline double TimeStep(const std::function<void()>& step) {
  tovimo::ui::PumpPendingMessages();
  const auto begin = BenchClock::now();
  step();
  tovimo::ui::PumpPendingMessages();
  return std::chrono::duration<double, std::milli>(BenchClock::now() - begin).count();
}

// Keeps window events (the timers among them) running for seconds, sleeping until each event arrives.
inline void PumpFor(double seconds) {
  const auto end = BenchClock::now() + std::chrono::duration<double>(seconds);
  for (auto now = BenchClock::now(); now < end; now = BenchClock::now()) {
    tovimo::ui::PumpPendingMessages();
    const double left = std::chrono::duration<double>(end - now).count();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left * 1000) + 1, QS_ALLINPUT);
  }
}

// The kernel and user time the process has used, in seconds.
inline double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& t) {
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

// The longest time between two ticks of a 400 ms timer on a window, the wait for the first tick included.
struct TimerGaps {
  static inline BenchClock::time_point last;
  static inline double longest = 0;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    const auto now = BenchClock::now();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  static void Start(HWND window) {
    last = BenchClock::now();
    longest = 0;
    SetTimer(window, 1, 400, Tick);
  }
  // The gap up to now counts too: a step that never let the timer in is one long gap.
  static double Stop(HWND window) {
    KillTimer(window, 1);
    Tick(nullptr, 0, 0, 0);
    return longest;
  }
};

// Sends the window a message every 10 ms from its own thread and keeps the longest wait for the answer.
class StallWatch {
 public:
  explicit StallWatch(HWND window) : window_(window), thread_([this] { Run(); }) {}
  ~StallWatch() {
    stop_ = true;
    thread_.join();
  }
  void Reset() { longest_ = 0; }
  double LongestMs() const { return longest_ / 1000.0; }

 private:
  void Run() {
    while (!stop_) {
      const auto sent = BenchClock::now();
      DWORD_PTR answer = 0;
      SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
      const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(BenchClock::now() - sent).count();
      longest_ = std::max<long long>(longest_, waited);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  HWND window_;
  std::atomic<bool> stop_{false};
  std::atomic<long long> longest_{0};
  std::thread thread_;
};
