#pragma once
// An independent computation of the prayer times for the reference test: NOAA's solar position equations
// (after Meeus, "Astronomical Algorithms"), full precision, the Julian day after Meeus chapter 7, each event
// solved at its own moment by iteration. Same angles, shadow rule, zone and high-latitude rule as the program;
// the times are decimal hours from the local date's midnight, not rounded: past 24 after midnight, below 0 before
// it.
#include <optional>

namespace prayer::reference {

struct Times {
  std::optional<double> fajr, sunrise, dhuhr, asr, maghrib, isha;
};

Times NoaaPrayerTimes(int year, int month, int day, double latitude, double longitude, double zone,
                      double fajrAngle, double ishaAngle);

}  // namespace prayer::reference
