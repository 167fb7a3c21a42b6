#pragma once
// A timer finer than a window timer's (those tick every 10 ms at best, and on the system's 15.6 ms steps by
// default): a thread of its own waits out each interval and only posts a tick to a message-only window of the
// thread that started the timer, so the tick runs there, between that thread's other messages. Ticks are
// coalesced: while one is posted and until its handler has returned, none other is posted, so that a handler
// slower than the interval never fills the queue, and the queue empties between ticks long enough for input,
// painting and window timers (which come only when no posted message waits). A tick that could not be posted (a
// full queue) is tried again at the next interval. An interval shorter than the system's default step asks the
// system for 1 ms steps while the timer runs; a longer one leaves the computer's timer as it was. The waiting
// thread is the timer's own and is ended and joined by Stop, so no thread of the system's is left inside a callback
// of ours when the process ends.
#include <atomic>
#include <cstdint>
#include <functional>

namespace tovimo::ui {

class FineTimer {
 public:
  // post: how a tick reaches the starting thread's window (PostMessageW by default); false when it could not.
  using Post = std::function<bool(void* window, unsigned message, std::uintptr_t serial)>;

  explicit FineTimer(std::function<void()> onTick, Post post = {});
  FineTimer(const FineTimer&) = delete;
  FineTimer& operator=(const FineTimer&) = delete;
  ~FineTimer();

  // Ticks every milliseconds (1 at least) from now, on the calling thread; false when no thread could be started.
  bool Start(int milliseconds);
  // No tick runs after Stop returns, even one posted before. Called on the thread that started the timer.
  void Stop();
  bool Running() const { return thread_ != nullptr; }
  // Whether it asked the system for 1 ms steps while it runs.
  bool FineSteps() const { return fineSteps_; }

  // The message a tick is posted as.
  static constexpr unsigned kTickMessage = 0x8000 + 0x71;  // WM_APP + 0x71
  // Intervals below this many milliseconds (the system's default step, 15.6 ms) ask for 1 ms steps.
  static constexpr int kCoarseStepMilliseconds = 16;

  // The waiting thread's loop, and the tick on the starting thread (FineTimer.cpp).
  void Wait();
  void Run();

 private:
  std::function<void()> onTick_;
  Post post_;
  void* sink_ = nullptr;    // the starting thread's window that ticks are posted to
  void* thread_ = nullptr;  // the waiting thread while running
  void* stop_ = nullptr;    // the event that ends its wait
  unsigned interval_ = 1;
  bool fineSteps_ = false;  // 1 ms steps asked for while running
  std::uint32_t serial_;    // names the timer in its posted ticks, not reused for years of restarts
  std::atomic<bool> posted_{false};
};

}  // namespace tovimo::ui
