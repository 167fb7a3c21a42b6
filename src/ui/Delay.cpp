#include "ui/Delay.h"

#include <windows.h>

#include <chrono>
#include <cmath>

#include "ui/LeadingNumber.h"
#include "ui/MessageLoop.h"

namespace tovimo::ui {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kRereadSeconds = 0.05;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sleeps until an event arrives or the remaining time is over, instead of spinning the processor.
void WaitForEvents(double remainingSeconds) {
  if (remainingSeconds <= 0) return;
  DWORD milliseconds = static_cast<DWORD>(std::ceil(std::fmin(remainingSeconds, 3600.0) * 1000.0));
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

}  // namespace

void Delay(double seconds) {
  Clock::time_point start = Clock::now();
  for (;;) {
    if (!PumpPendingMessages()) return;
    double remaining = seconds - SecondsSince(start);
    if (remaining <= 0) return;
    WaitForEvents(remaining);
  }
}

void Delay(const std::function<std::wstring()>& readSeconds) {
  Clock::time_point start = Clock::now();
  for (;;) {
    double seconds = 0;
    try {
      seconds = LeadingNumber(readSeconds ? readSeconds() : std::wstring());
    } catch (...) {
      return;
    }
    double remaining = seconds - SecondsSince(start);
    if (remaining <= 0) return;
    if (!PumpPendingMessages()) return;
    // The value may have changed inside the events just run: wait briefly and read it again.
    WaitForEvents(std::fmin(remaining, kRereadSeconds));
  }
}

}  // namespace tovimo::ui
