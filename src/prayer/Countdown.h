#pragma once
// The time left from the clock to the next occurrence of a prayer's time, as "hh:mm" (00:00..23:59).
#include <string>

#include "prayer/ClockText.h"

namespace prayer {

// Both texts in the clock form; when either does not read as a time of day, the result is empty.
std::wstring CountdownToPrayer(const std::wstring& clock, const std::wstring& prayerTime,
                               const Designators& designators);

}  // namespace prayer
