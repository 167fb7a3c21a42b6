#pragma once
// One computation of a date's times from the texts of the place and the date, as the main window's prayer frame
// and the settings window hold them: as the clock-form texts the labels show, or as minutes of the day.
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

struct DateTexts {
  std::wstring day, month, year;
};

// The clock-form texts; a time the day does not have is empty.
struct DayTimes {
  std::wstring fajr, sunrise, dhuhr, asr, maghrib, isha;
};

inline constexpr float kIshaAngle = -17.5f;
inline constexpr float kFajrAngle = -19.5f;

// Nothing when the latitude, the longitude or the zone is no number: a place taken as 0 would give wrong alarms.
std::optional<DayTimes> ComputeDayTimes(const PlaceTexts& place, const DateTexts& date,
                                        const Designators& designators);

// The same computation's times as minutes of the day: what the alarms count with.
std::optional<PrayerTimes> ComputeDayMinutes(const PlaceTexts& place, const DateTexts& date);

// The trimmed date text's "/"-separated fields.
std::optional<DateTexts> SplitDate(const std::wstring& dateText);

// A date's texts as a day number of LocalClock.h, and back; nothing when the texts are no date.
std::optional<std::int64_t> DayNumberOf(const DateTexts& date);
DateTexts DateTextsOf(std::int64_t day);

}  // namespace prayer
