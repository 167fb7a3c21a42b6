/*
 * Computes reference prayer times for one date and place from the sun's declination and the
 * equation of time. The date becomes a Julian day, and Place then solves noon and each altitude
 * event by repeatedly taking the sun's position at the time last found. Sunrise and Maghrib come
 * before Fajr and Isha, because the length of the night between them limits how early Fajr and how
 * late Isha may be.
 */
#include "NoaaPrayerTimes.h"

#include <cmath>
#include <numbers>

namespace prayer::reference {

namespace {

constexpr double kDeg = std::numbers::pi / 180;

double JulianDayAtMidnight(int year, int month, int day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year. For 1 June 2012, a is 20 and b is -13, and the result is
  // 2456079.5; the half is there because Julian days begin at noon.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  double a = std::floor(year / 100.0);
  double b = 2 - a + std::floor(a / 4);
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

struct SolarPosition {
  double declination;   // degrees
  double equationOfTime;  // minutes
};

SolarPosition Solar(double julianDay) {
  // Julian centuries since noon on 1 January 2000, the unit the polynomials below expect.
  double t = (julianDay - 2451545.0) / 36525.0;
  double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  double c = std::sin(m * kDeg) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
             std::sin(2 * m * kDeg) * (0.019993 - 0.000101 * t) + std::sin(3 * m * kDeg) * 0.000289;
  double omega = 125.04 - 1934.136 * t;
  double apparentLongitude = l0 + c - 0.00569 - 0.00478 * std::sin(omega * kDeg);
  double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
  double obliquity = meanObliquity + 0.00256 * std::cos(omega * kDeg);
  double declination = std::asin(std::sin(obliquity * kDeg) * std::sin(apparentLongitude * kDeg)) / kDeg;
  double y = std::pow(std::tan(obliquity * kDeg / 2), 2);
  double eq = y * std::sin(2 * l0 * kDeg) - 2 * e * std::sin(m * kDeg) +
              4 * e * y * std::sin(m * kDeg) * std::cos(2 * l0 * kDeg) - 0.5 * y * y * std::sin(4 * l0 * kDeg) -
              1.25 * e * e * std::sin(2 * m * kDeg);
  // The equation of time comes out in radians; it is turned into degrees and then into minutes, at
  // 4 minutes of time a degree.
  return {declination, 4 * eq / kDeg};
}

class Place {
 public:
  Place(double jd0, double latitude, double longitude, double zone)
      : jd0_(jd0), latitude_(latitude), longitude_(longitude), zone_(zone) {}

  double Noon() const {
    double t = 12;
    for (int i = 0; i < 5; ++i) t = LocalNoon(Solar(Julian(t)));
    return t;
  }

  // altitudeOf(declination) gives the sun's altitude of the event; side -1 before noon, +1 after.
  template <class AltitudeOf>
  std::optional<double> Event(AltitudeOf altitudeOf, int side) const {
    double t = 12;
    for (int i = 0; i < 5; ++i) {
      SolarPosition sun = Solar(Julian(t));
      double altitude = altitudeOf(sun.declination);
      double phi = latitude_ * kDeg, delta = sun.declination * kDeg;
      double cosH = (std::sin(altitude * kDeg) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
      // The sun does not cross this altitude on that day, or only touches it, so there is no
      // event. The test also keeps acos within its domain.
      if (cosH <= -1 || cosH >= 1) return std::nullopt;
      // The hour angle at 15 degrees an hour: 90 degrees puts the event 6 hours from noon. The sum
      // is not wrapped, so a late event can pass 24 and an early one fall below 0.
      t = LocalNoon(sun) + side * std::acos(cosH) / kDeg / 15;
    }
    return t;
  }

 private:
  // Hours from the local date's midnight: local hour 0 is 0 h UT less the zone, east of the date line the day
  // before in UT.
  double Julian(double localHours) const { return jd0_ + (localHours - zone_) / 24; }
  // NOAA's solar noon, a fraction of a day taken as a time of the local day: the transit of the local date.
  double LocalNoon(const SolarPosition& sun) const {
    // Longitude 39.8262, zone 3 and an equation of time of 2 minutes give about 12.31, or 12:19.
    // Longitude -170 with zone 13 gives about 36.3, which the next line brings back to 12.3.
    const double t = (720 - 4 * longitude_ - sun.equationOfTime) / 60 + zone_;
    return t - 24 * std::floor(t / 24);
  }

  double jd0_, latitude_, longitude_, zone_;
};

}  // namespace

Times NoaaPrayerTimes(int year, int month, int day, double latitude, double longitude, double zone,
                      double fajrAngle, double ishaAngle) {
  Place place(JulianDayAtMidnight(year, month, day), latitude, longitude, zone);
  Times times;
  times.dhuhr = place.Noon();
  times.asr = place.Event(
      [&](double declination) {
        // With the noon sun below the horizon there is no shadow to lengthen: an altitude of 90 is never reached.
        if (std::fabs(latitude - declination) >= 90) return 90.0;
        // The shadow at Asr is the object's own length, taken as 1, plus its noon shadow. With the
        // sun overhead at noon that is 1, an altitude of 45 degrees.
        double shadow = 1 + std::tan(std::fabs(latitude - declination) * kDeg);
        return std::atan(1 / shadow) / kDeg;
      },
      1);
  auto fixed = [](double altitude) { return [altitude](double) { return altitude; }; };
  times.sunrise = place.Event(fixed(-50.0 / 60), -1);
  times.maghrib = place.Event(fixed(-50.0 / 60), 1);
  // Without both ends of the day there is no night to measure, so Fajr and Isha stay empty too;
  // Dhuhr and any Asr are kept.
  if (!times.sunrise || !times.maghrib) {
    times.sunrise = times.maghrib = std::nullopt;
    return times;
  }
  double night = 24 - (*times.maghrib - *times.sunrise);
  // The angle over 60 is the share of the night allowed: 18 degrees of a 10-hour night is 3 hours,
  // so with sunrise at 6 Fajr is not before 3. The angles are signed altitudes, negative below the
  // horizon, hence the absolute value.
  double earliestFajr = *times.sunrise - std::fabs(fajrAngle) / 60 * night;
  double latestIsha = *times.maghrib + std::fabs(ishaAngle) / 60 * night;
  auto fajr = place.Event(fixed(fajrAngle), -1);
  auto isha = place.Event(fixed(ishaAngle), 1);
  // The limit also stands in when the sun never reaches the angle, so from here on Fajr and Isha
  // both have a time.
  times.fajr = fajr && *fajr > earliestFajr ? *fajr : earliestFajr;
  times.isha = isha && *isha < latestIsha ? *isha : latestIsha;
  return times;
}

}  // namespace prayer::reference
