#pragma once
// One recompute of the day's times from the texts of the place and the date, as the main window's prayer frame
// and the settings window hold them.
#include <cstdint>
#include <optional>
#include <string>

#include "prayer/ClockText.h"

namespace prayer {

struct PlaceTexts {
  std::wstring latitude, longitude, zone;
};

struct DateTexts {
  std::wstring day, month, year;
};

// The clock-form texts; a time the day does not have is empty.
struct DayTimes {
  std::wstring fajr, sunrise, dhuhr, asr, maghrib, isha;
  bool operator==(const DayTimes&) const = default;
};

inline constexpr float kIshaAngle = -17.5f;
inline constexpr float kFajrAngle = -19.5f;

// Nothing when the latitude, the longitude or the zone is no number: a place taken as 0 would give wrong alarms.
std::optional<DayTimes> ComputeDayTimes(const PlaceTexts& place, const DateTexts& date,
                                        const Designators& designators);

// The times of the date before and of the date after, as ComputeDayTimes gives them.
struct NeighbourTimes {
  DayTimes before, after;
  bool operator==(const NeighbourTimes&) const = default;
};

// Computed as ComputeDayTimes computes the date's own; nothing when it would give nothing or the day is no number.
std::optional<NeighbourTimes> ComputeNeighbourTimes(const PlaceTexts& place, const DateTexts& date,
                                                    const Designators& designators);

// The trimmed date text's "/"-separated fields.
std::optional<DateTexts> SplitDate(const std::wstring& dateText);

// A date's texts as a day number of LocalClock.h, and back; nothing when the texts are no date.
std::optional<std::int64_t> DayNumberOf(const DateTexts& date);
DateTexts DateTextsOf(std::int64_t day);

}  // namespace prayer
