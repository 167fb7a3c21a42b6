#pragma once
// A clock for Delay that runs faster than real time: a wait lets its share of real time pass, or less when an
// event arrives, and then moves the clock by the whole wait, at least by minimumStep (so the short re-reading
// passes of a wait on a pause box add up quickly), so waits of minutes end at once while due events still run.
// It records every wait.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ui/DelayClock.h"

class FakeDelayClock final : public tovimo::ui::DelayClock {
 public:
  // speedup: clock seconds per real second.
  explicit FakeDelayClock(double speedup = 1000, double minimumStep = 1)
      : speedup_(speedup), minimumStep_(minimumStep) {}
  FakeDelayClock(const FakeDelayClock&) = delete;
  FakeDelayClock& operator=(const FakeDelayClock&) = delete;

  double Now() override { return now_; }
  void WaitForEvents(double seconds) override {
    if (seconds <= 0) return;
    seconds = std::max(seconds, minimumStep_);
    auto real = static_cast<DWORD>(seconds * 1000 / speedup_);
    MsgWaitForMultipleObjectsEx(0, nullptr, real, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    now_ += seconds;
    waits.push_back(seconds);
    if (onWait) onWait(waits.size());
  }

  // Moves the clock on without a wait, as time passes between a steady clock's readings.
  void Advance(double seconds) { now_ += seconds; }

  std::vector<double> waits;
  // Runs after each wait with the number of waits so far: a test acts there "while a post waits".
  std::function<void(std::size_t)> onWait;

 private:
  double speedup_;
  double minimumStep_;
  double now_ = 1000;
};
