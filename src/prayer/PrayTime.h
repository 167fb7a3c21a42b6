#pragma once
// The prayer times of one date and one place. A caller sets the date, the place and the two twilight angles, then
// computes the times.
//
// The sun comes from a low-precision solar model (angles in degrees, d = days from noon of 1 January 2000). The
// date is the place's own: its times are counted from its midnight in local standard time, whatever the zone
// (east of the date line that midnight is the afternoon before in UT). Each time is computed with the sun's
// declination and right ascension at that time's own moment (two refining passes). Asr's shadow is that of the
// noon sun, |latitude - declination|. Where the sun does not reach the Fajr or Isha angle (or reaches it too early
// or late, at high latitudes), Fajr is no earlier than sunrise minus |Fajr angle|/60 of the night and Isha no later
// than sunset plus |Isha angle|/60 of it. Where the sun never rises or never sets, sunrise, Maghrib, Fajr and Isha
// are none. A time past the date's midnight (Maghrib or Isha) or before it (Fajr) is the clock time of that night.
#include <cstdint>
#include <optional>

#include "prayer/ClockText.h"

namespace prayer {

// Asr at the shadow of the object's length plus its noon shadow.
struct PrayerTimes {
  std::optional<MinuteOfDay> fajr, sunrise, dhuhr, asr, maghrib, isha;
};

class PrayTime {
 public:
  // The place's date as days from 1970-01-01 (LocalClock.h).
  void SetDay(std::int64_t day) { day_ = day; }
  void SetZone(double hoursEast) { zone_ = hoursEast; }
  void SetLongitude(double degreesEast) { longitude_ = degreesEast; }
  void SetLatitude(double degreesNorth) { latitude_ = degreesNorth; }
  // The sun's altitude at Isha and at Fajr, in degrees, negative below the horizon.
  void SetIshaAngle(float altitude) { ishaAngle_ = altitude; }
  void SetFajrAngle(float altitude) { fajrAngle_ = altitude; }

  PrayerTimes ComputePrayerTimes() const;

  // Reduces an angle into 0..360.
  static double FixAngle(double degrees);
  // Decimal hours to a time of day, the minute rounded (half a minute up); nothing outside 00:00..23:59.
  static std::optional<MinuteOfDay> HoursToTime(double hours);
  // Radians; nothing outside -1..1.
  static std::optional<double> ArcSin(double x);
  static std::optional<double> ArcCos(double x);

 private:
  std::int64_t day_ = 0;
  double zone_ = 0, longitude_ = 0, latitude_ = 0;
  float ishaAngle_ = 0, fajrAngle_ = 0;
};

}  // namespace prayer
