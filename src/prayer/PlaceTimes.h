#pragma once
// The times the alarms count with: a place's prayer times of each date as the computation gives them, in minutes
// of the day, with those of the dates before and after; never the times a window shows. Each date is computed once
// while the place stays.
#include <cstdint>
#include <map>
#include <optional>

#include "prayer/AlertsDue.h"
#include "prayer/DayTimes.h"

namespace prayer {

class PlaceTimes {
 public:
  // The times of `day`, a day number of LocalClock.h, kept until the next call. A place that is no number has no
  // times.
  const AdhanTimes& Of(const PlaceTexts& place, std::int64_t day);

 private:
  const std::optional<PrayerMinutes>& DateOf(std::int64_t day);

  PlaceTexts place_;
  std::map<std::int64_t, std::optional<PrayerMinutes>> dates_;
  AdhanTimes given_;
};

}  // namespace prayer
