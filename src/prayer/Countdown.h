#pragma once
// The time left from the clock to the next occurrence of a prayer's time.
#include <optional>
#include <string>

#include "prayer/ClockText.h"

namespace prayer {

// In minutes, 0..1439.
int MinutesLeft(MinuteOfDay clock, MinuteOfDay prayerTime);

// As "hh:mm" (00:00..23:59); empty when either time is none.
std::wstring CountdownToPrayer(std::optional<MinuteOfDay> clock, std::optional<MinuteOfDay> prayerTime);

}  // namespace prayer
