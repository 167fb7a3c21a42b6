#include "prayer/Countdown.h"

namespace prayer {

namespace {

constexpr int kDay = 24 * 60;

}  // namespace

int MinutesLeft(MinuteOfDay clock, MinuteOfDay prayerTime) { return (prayerTime - clock + kDay) % kDay; }

std::wstring CountdownToPrayer(std::optional<MinuteOfDay> clock, std::optional<MinuteOfDay> prayerTime) {
  if (!clock || !prayerTime) return {};
  const int left = MinutesLeft(*clock, *prayerTime);
  return FormatTimeLeft(left / 60, left % 60);
}

}  // namespace prayer
