#pragma once
// The world's Delay clock for a test that chooses another one after the window is built (before the features
// that use it act): every reading and wait goes to the clock chosen last.
#include "ui/DelayClock.h"

namespace support {

class ChosenDelayClock final : public tovimo::ui::DelayClock {
 public:
  explicit ChosenDelayClock(tovimo::ui::DelayClock& clock = tovimo::ui::SteadyDelayClock()) : clock_(&clock) {}
  ChosenDelayClock(const ChosenDelayClock&) = delete;
  ChosenDelayClock& operator=(const ChosenDelayClock&) = delete;

  void Choose(tovimo::ui::DelayClock& clock) { clock_ = &clock; }
  double Now() override { return clock_->Now(); }
  void WaitForEvents(double seconds) override { clock_->WaitForEvents(seconds); }

 private:
  tovimo::ui::DelayClock* clock_;
};

}  // namespace support
