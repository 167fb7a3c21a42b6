#include "ui/DelayClock.h"

#include <windows.h>

#include <chrono>
#include <cmath>

namespace tovimo::ui {
namespace {

class SteadyClock final : public DelayClock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  // Sleeps until an event arrives or the time is over, instead of spinning the processor.
  void WaitForEvents(double seconds) override {
    if (seconds <= 0) return;
    DWORD milliseconds = static_cast<DWORD>(std::ceil(std::fmin(seconds, 3600.0) * 1000.0));
    MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
};

}  // namespace

DelayClock& SteadyDelayClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace tovimo::ui
