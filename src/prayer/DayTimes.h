#pragma once
// One computation of a date's times from the texts of the place, as the main window's prayer frame and the settings
// window hold them, and the date as a day number: as the clock-form texts the labels show, or as minutes of the day.
#include <cstdint>
#include <optional>
#include <string>

#include "prayer/ClockText.h"
#include "prayer/PrayTime.h"

namespace prayer {

struct PlaceTexts {
  std::wstring latitude, longitude, zone;
  bool operator==(const PlaceTexts&) const = default;
};

// The clock-form texts; a time the day does not have is empty.
struct DayTimes {
  std::wstring fajr, sunrise, dhuhr, asr, maghrib, isha;
};

inline constexpr float kIshaAngle = -17.5f;
inline constexpr float kFajrAngle = -19.5f;

// The times of `day`, a day number of LocalClock.h. Nothing when the latitude, the longitude or the zone is no
// number: a place taken as 0 would give wrong alarms.
std::optional<DayTimes> ComputeDayTimes(const PlaceTexts& place, std::int64_t day, const Designators& designators);

// The same computation's times as minutes of the day: what the alarms count with.
std::optional<PrayerTimes> ComputeDayMinutes(const PlaceTexts& place, std::int64_t day);

}  // namespace prayer
