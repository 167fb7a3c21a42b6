/*
 * Counts calendar dates as whole days and back with std::chrono, and builds local seconds on that
 * count. No zone or clock change enters the arithmetic.
 */
#include "prayer/LocalClock.h"

#include <chrono>

namespace prayer {

namespace chr = std::chrono;

LocalDateTime ReadLocalTime(const LocalTimeSource& source) { return source ? source() : SystemLocalTime(); }

std::int64_t DayNumber(int year, int month, int day) {
  const chr::sys_days date{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                           chr::day{static_cast<unsigned>(day)}};
  return date.time_since_epoch().count();
}

std::int64_t LocalDay(const LocalDateTime& time) { return DayNumber(time.year, time.month, time.day); }

LocalDateTime DateOfDay(std::int64_t day) {
  const chr::year_month_day date{chr::sys_days{chr::days{day}}};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Example: 1970-01-02 01:00:00.500 is day 1, so 86400 + 3600 + 0.5 = 90000.5.
double LocalSeconds(const LocalDateTime& time) {
  return static_cast<double>(LocalDay(time)) * 86400.0 + time.hour * 3600.0 +
         time.minute * 60.0 + time.second + time.millisecond / 1000.0;
}

}  // namespace prayer
