#pragma once
// No windows.h here: the clock is a plain interface, so tests of either flavour can put their own in.

namespace tovimo::ui {

// The time Delay measures its waits with, and how it lets that time pass.
class DelayClock {
 public:
  virtual ~DelayClock() = default;
  // Seconds since any fixed moment.
  virtual double Now() = 0;
  // Lets time pass until a window event arrives or the given seconds are over.
  virtual void WaitForEvents(double seconds) = 0;
};

// The steady system clock, which the program's waits use unless the main window's world gives another.
DelayClock& SteadyDelayClock();

}  // namespace tovimo::ui
