#pragma once
// Timing for the benches that run under Wine: a step timed until the window has answered every message it
// caused, the longest gap between the ticks of a 400 ms timer (the room bot's period) while steps run, and the
// longest stall of a window's message loop seen from another thread.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using BenchClock = std::chrono::steady_clock;

inline void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// Milliseconds of one step, the window's pending messages included.
inline double TimeStep(const std::function<void()>& step) {
  PumpMessages();
  const auto begin = BenchClock::now();
  step();
  PumpMessages();
  return std::chrono::duration<double, std::milli>(BenchClock::now() - begin).count();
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
