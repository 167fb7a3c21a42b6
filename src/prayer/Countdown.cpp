#include "prayer/Countdown.h"

namespace prayer {

std::wstring CountdownToPrayer(const std::wstring& clock, const std::wstring& prayerTime,
                               const Designators& designators) {
  auto c = ParseClock(clock, designators);
  auto p = ParseClock(prayerTime, designators);
  if (!c || !p) return {};
  int left = (*p - *c + 24 * 60) % (24 * 60);
  return FormatTimeLeft(left / 60, left % 60);
}

}  // namespace prayer
