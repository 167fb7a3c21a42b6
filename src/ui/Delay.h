#pragma once

#include <functional>
#include <string>

#include "ui/DelayClock.h"

namespace tovimo::ui {

// Waits the given seconds (fractions allowed) of clock while window events keep running, so timers and
// handlers run meanwhile, and may themselves call Delay. Events are processed at least once, even for 0 or
// less. Returns early when the program is asked to quit.
void Delay(DelayClock& clock, double seconds);

// Waits while fewer seconds have passed than readSeconds gives, read anew on every pass as the number at
// the start of its text; 0 or less returns at once. A failure while reading ends the wait quietly.
void Delay(DelayClock& clock, const std::function<std::wstring()>& readSeconds);

// The same on the steady system clock.
void Delay(double seconds);
void Delay(const std::function<std::wstring()>& readSeconds);

}  // namespace tovimo::ui
