#pragma once
// The steady clock, moved on by hand besides: a test that ticks the room bot faster than its timer would moves it
// on by the timer's period at each tick, so that the bot's own posts keep their pace as in the program. Waits
// last their real time.
#include "ui/DelayClock.h"

namespace support {

class TickedClock final : public tovimo::ui::DelayClock {
 public:
  static constexpr double kBotTickSeconds = 0.4;

  double Now() override { return tovimo::ui::SteadyDelayClock().Now() + moved_; }
  void WaitForEvents(double seconds) override { tovimo::ui::SteadyDelayClock().WaitForEvents(seconds); }
  // A bot tick comes: its period passes.
  void NextBotTick() { moved_ += kBotTickSeconds; }

 private:
  double moved_ = 0;
};

}  // namespace support
