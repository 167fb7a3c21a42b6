#pragma once
// A steady clock for Delay and the alarms' schedule that runs `speedup` times as fast as the real one: a minute
// passes in a second at 60, and a wait lasts its share of real time.
#include <windows.h>

#include <chrono>
#include <cmath>

#include "ui/DelayClock.h"

class RunningClock final : public tovimo::ui::DelayClock {
 public:
  explicit RunningClock(double speedup) : speedup_(speedup) {}
  RunningClock(const RunningClock&) = delete;
  RunningClock& operator=(const RunningClock&) = delete;

  double Now() override { return std::chrono::duration<double>(Clock::now() - start_).count() * speedup_; }
  void WaitForEvents(double seconds) override {
    if (seconds <= 0) return;
    const auto real = static_cast<DWORD>(std::ceil(seconds * 1000 / speedup_));
    MsgWaitForMultipleObjectsEx(0, nullptr, real, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }

 private:
  using Clock = std::chrono::steady_clock;
  double speedup_;
  Clock::time_point start_ = Clock::now();
};
