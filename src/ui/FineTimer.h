#pragma once
// A timer finer than a window timer's (those tick every 10 ms at best, and on the system's 15.6 ms steps by
// default): a thread of its own waits out each interval and only posts a tick to a message-only window, so that
// the tick runs on the thread that started the timer, between its other messages. Ticks are coalesced: while one
// is posted and until its handler has returned, none other is posted, so that a handler slower than the interval
// never fills the queue, and the queue empties between ticks long enough for input, painting and window timers
// (which come only when no posted message waits). The waiting thread is the timer's own and is ended and joined by
// Stop, so no thread of the system's is left inside a callback of ours when the process ends.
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

  // Ticks every milliseconds (1 at least) from now; false when no thread could be started.
  bool Start(int milliseconds);
  // No tick runs after Stop returns, even one posted before.
  void Stop();
  bool Running() const { return thread_ != nullptr; }

  // The message a tick is posted as, to a message-only window of the starting thread.
  static constexpr unsigned kTickMessage = 0x8000 + 0x71;  // WM_APP + 0x71

  // The waiting thread's loop, and the tick on the starting thread (FineTimer.cpp).
  void Wait();
  void Run();

 private:
  std::function<void()> onTick_;
  void* thread_ = nullptr;  // the waiting thread while running
  void* stop_ = nullptr;    // the event that ends its wait
  unsigned interval_ = 1;
  std::uint32_t serial_;  // names the timer in its posted ticks, not reused for years of restarts
  std::atomic<bool> posted_{false};
};

}  // namespace tovimo::ui
