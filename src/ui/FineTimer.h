#pragma once
// A timer finer than a window timer's (those tick every 10 ms at best, and on the system's 15.6 ms steps by
// default): a multimedia timer whose own thread only posts a tick to a message-only window, so that the tick runs
// on the thread that started the timer, between its other messages. Ticks are coalesced: while one is posted and
// until its handler has returned, none other is posted, so that a handler slower than the interval never fills the
// queue, and the queue empties between ticks long enough for input, painting and window timers (which come only
// when no posted message waits).
#include <atomic>
#include <cstdint>
#include <functional>

namespace tovimo::ui {

class FineTimer {
 public:
  explicit FineTimer(std::function<void()> onTick);
  FineTimer(const FineTimer&) = delete;
  FineTimer& operator=(const FineTimer&) = delete;
  ~FineTimer();

  // Ticks every milliseconds (1 at least) from now; false when the system gave no timer.
  bool Start(int milliseconds);
  // No tick runs after Stop returns, even one posted before.
  void Stop();
  bool Running() const { return timer_ != 0; }

  // The message a tick is posted as, to a message-only window of the starting thread.
  static constexpr unsigned kTickMessage = 0x8000 + 0x71;  // WM_APP + 0x71

  // The timer thread's side (FineTimer.cpp).
  void Post();
  void Run();

 private:
  std::function<void()> onTick_;
  unsigned timer_ = 0;
  std::uint32_t serial_;  // names the timer in its posted ticks, not reused for years of restarts
  std::atomic<bool> posted_{false};
};

}  // namespace tovimo::ui
