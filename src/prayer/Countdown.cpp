/*
 * Counts whole minutes to a prayer, across midnight if need be.
 */
#include "prayer/Countdown.h"

namespace prayer {

int MinutesLeft(MinuteOfDay clock, MinuteOfDay prayerTime) {
  // The added day keeps this from going negative: 1430 to 10 gives 20.
  return (prayerTime - clock + kDayMinutes) % kDayMinutes;
}

std::wstring CountdownToPrayer(std::optional<MinuteOfDay> clock, std::optional<MinuteOfDay> prayerTime) {
  if (!clock || !prayerTime) return {};
  const int left = MinutesLeft(*clock, *prayerTime);
  return FormatTimeLeft(left / 60, left % 60);
}

}  // namespace prayer
