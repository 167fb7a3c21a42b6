#pragma once
// The prayer times of one date and one place. A caller sets the date (as texts), the place and the two twilight
// angles, then reads each time as text; every read computes all of them afresh.
//
// The sun comes from a low-precision solar model (angles in degrees, d = days from noon of 1 January 2000). The
// date is the place's own: its times are counted from its midnight in local standard time, whatever the zone
// (east of the date line that midnight is the afternoon before in UT). Each time is computed with the sun's
// declination and right ascension at that time's own moment (two refining passes). Asr's shadow is that of the
// noon sun, |latitude - declination|. Where the sun does not reach the Fajr or Isha angle (or reaches it too early
// or late, at high latitudes), Fajr is no earlier than sunrise minus |ArcFajer|/60 of the night and Isha no later
// than sunset plus |ArcEsha|/60 of it. Where the sun never rises or never sets, sunrise, Maghrib, Fajr and Isha
// are empty. A time past the date's midnight (Maghrib or Isha) or before it (Fajr) is the clock time of that
// night.
#include <optional>
#include <string>

#include "prayer/ClockText.h"

namespace prayer {

struct PrayerTimes {
  std::optional<MinuteOfDay> dhuhr, asrShafee, asrHanafee, maghrib, isha, fajr, sunrise;
};

class PrayTime {
 public:
  explicit PrayTime(Designators designators = {}) : designators_(std::move(designators)) {}

  const std::wstring& LocalDay() const { return localDay_; }
  void SetLocalDay(std::wstring day) { localDay_ = std::move(day); }
  const std::wstring& LocalMonth() const { return localMonth_; }
  void SetLocalMonth(std::wstring month) { localMonth_ = std::move(month); }
  const std::wstring& LocalYear() const { return localYear_; }
  void SetLocalYear(std::wstring year) { localYear_ = std::move(year); }
  double Zone() const { return zone_; }
  void SetZone(double hoursEast) { zone_ = hoursEast; }
  double Longitude() const { return longitude_; }
  void SetLongitude(double degreesEast) { longitude_ = degreesEast; }
  double Latitude() const { return latitude_; }
  void SetLatitude(double degreesNorth) { latitude_ = degreesNorth; }
  float ArcEsha() const { return arcEsha_; }
  void SetArcEsha(float altitude) { arcEsha_ = altitude; }
  float ArcFajer() const { return arcFajer_; }
  void SetArcFajer(float altitude) { arcFajer_ = altitude; }

  // Each read computes everything again; an empty text where there is no time.
  std::wstring Time_Fajer() const;
  std::wstring Time_Dohr() const;
  std::wstring Time_Asr_Shafee() const;
  std::wstring Time_Asr_Hanafee() const;
  std::wstring Time_Magrib() const;
  std::wstring Time_Esha() const;
  std::wstring Time_Shroq() const;

  PrayerTimes ComputePrayerTimes() const;

  // Reduces an angle into 0..360.
  static double FixAngle(double degrees);
  // Decimal hours to a time of day, the minute rounded (half a minute up); nothing outside 00:00..23:59.
  static std::optional<MinuteOfDay> HoursToTime(double hours);
  // Radians; nothing outside -1..1.
  static std::optional<double> ArcSin(double x);
  static std::optional<double> ArcCos(double x);

 private:
  std::wstring Text(std::optional<MinuteOfDay> PrayerTimes::*time) const;

  Designators designators_;
  std::wstring localDay_, localMonth_, localYear_;
  double zone_ = 0, longitude_ = 0, latitude_ = 0;
  float arcEsha_ = 0, arcFajer_ = 0;
};

}  // namespace prayer
