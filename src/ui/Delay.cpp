#include "ui/Delay.h"

#include <cmath>

#include "log/Log.h"
#include "ui/DelayClock.h"
#include "ui/LeadingNumber.h"
#include "ui/MessageLoop.h"

namespace tovimo::ui {
namespace {

constexpr double kRereadSeconds = 0.05;

}  // namespace

void Delay(DelayClock& clock, double seconds) {
  double start = clock.Now();
  for (;;) {
    if (!PumpPendingMessages()) return;
    double remaining = seconds - (clock.Now() - start);
    if (remaining <= 0) return;
    clock.WaitForEvents(remaining);
  }
}

void Delay(DelayClock& clock, const std::function<std::wstring()>& readSeconds) {
  double start = clock.Now();
  for (;;) {
    double seconds = 0;
    try {
      seconds = LeadingNumber(readSeconds ? readSeconds() : std::wstring());
    } catch (...) {
      log::CaughtFailure("reading a wait's seconds");  // a length that cannot be read ends the wait
      return;
    }
    double remaining = seconds - (clock.Now() - start);
    if (remaining <= 0) return;
    if (!PumpPendingMessages()) return;
    // The value may have changed inside the events just run: wait briefly and read it again.
    clock.WaitForEvents(std::fmin(remaining, kRereadSeconds));
  }
}

void Delay(double seconds) { Delay(SteadyDelayClock(), seconds); }

void Delay(const std::function<std::wstring()>& readSeconds) { Delay(SteadyDelayClock(), readSeconds); }

}  // namespace tovimo::ui
