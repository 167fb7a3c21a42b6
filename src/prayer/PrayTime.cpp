#include "prayer/PrayTime.h"

#include <cmath>

namespace prayer {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kSunsetAltitude = -0.833333333;
constexpr int kRefiningPasses = 2;

double Rad(double degrees) { return degrees * kPi / 180; }
double Deg(double radians) { return radians * 180 / kPi; }
double Int(double x) { return std::floor(x); }

// 1 January 2000 as days from 1970-01-01.
constexpr std::int64_t kJ2000Day = 10957;

// Days from noon of 1 January 2000 to 0 h UT of the date.
double DaysFromJ2000(std::int64_t day) { return static_cast<double>(day - kJ2000Day) - 0.5; }

struct Sun {
  double declination;  // degrees
  double e;            // right ascension less the sidereal angle of 0 h UT, 0..360 degrees
};

Sun SunAt(double d) {
  double l = PrayTime::FixAngle(280.461 + 0.9856474 * d);
  double g = PrayTime::FixAngle(357.528 + 0.9856003 * d);
  double lambda = PrayTime::FixAngle(l + 1.915 * std::sin(Rad(g)) + 0.02 * std::sin(Rad(2 * g)));
  double epsilon = 23.439 - 0.0000004 * d;
  double ra = Deg(std::atan(std::cos(Rad(epsilon)) * std::tan(Rad(lambda))));
  ra = PrayTime::FixAngle(ra + (Int(lambda / 90) - Int(ra / 90)) * 90);
  double st = PrayTime::FixAngle(100.46 + 0.985647352 * d);
  double declination = Deg(PrayTime::ArcSin(std::sin(Rad(epsilon)) * std::sin(Rad(lambda))).value_or(0));
  double e = ra - st;
  if (e < 0) e += 360;
  return {declination, e};
}

// One place and its own date: each event's time in local decimal hours from the date's midnight on the place's
// clock, with the sun taken at the event's own moment.
class Day {
 public:
  Day(double d, double latitude, double longitude, double zone)
      : d_(d), latitude_(latitude), longitude_(longitude), zone_(zone), noon_(SolarNoon()) {}

  double Dhuhr() const { return noon_; }
  // The time the sun stands at the given altitude, before (side -1) or after (side +1) noon.
  std::optional<double> AtAltitude(double altitude, int side) const {
    return Event([altitude](const Sun&) { return altitude; }, side);
  }
  // The shadow of an object is its length plus its noon shadow.
  std::optional<double> Asr() const {
    return Event(
        [this](const Sun& sun) {
          return 90 - Deg(std::atan(std::tan(Rad(std::fabs(latitude_ - sun.declination))) + 1));
        },
        1);
  }

 private:
  double Moment(double localHours) const { return d_ + (localHours - zone_) / 24; }
  // The model gives the transit only modulo a day: the one nearest the given local hour.
  double Noon(const Sun& sun, double aroundHour) const {
    const double t = (sun.e - longitude_) / 15 + zone_;
    return t + 24 * std::round((aroundHour - t) / 24);
  }
  // The date's own noon on the place's clock, whichever side of Greenwich's date it falls (east of the date line
  // it is the afternoon before in UT): the transit nearest 12:00 of the date.
  double SolarNoon() const {
    double t = Noon(SunAt(Moment(12)), 12);
    for (int pass = 0; pass < kRefiningPasses; ++pass) t = Noon(SunAt(Moment(t)), t);
    return t;
  }

  std::optional<double> HourAngle(double altitude, double declination) const {
    double divisor = std::cos(Rad(declination)) * std::cos(Rad(latitude_));
    if (std::fabs(divisor) < 1e-12) return std::nullopt;
    auto h = PrayTime::ArcCos((std::sin(Rad(altitude)) - std::sin(Rad(declination)) * std::sin(Rad(latitude_))) /
                              divisor);
    if (!h) return std::nullopt;
    return Deg(*h);
  }

  template <class AltitudeOf>
  std::optional<double> Event(AltitudeOf altitudeOf, int side) const {
    auto at = [&](double moment) -> std::optional<double> {
      Sun sun = SunAt(moment);
      auto h = HourAngle(altitudeOf(sun), sun.declination);
      if (!h) return std::nullopt;
      return Noon(sun, noon_) + side * *h / 15;
    };
    std::optional<double> t = at(Moment(noon_));
    for (int pass = 0; t && pass < kRefiningPasses; ++pass) t = at(Moment(*t));
    return t;
  }

  double d_, latitude_, longitude_, zone_;
  double noon_;
};

// A time past midnight (Maghrib or Isha far from the equator in summer) or before it (Fajr) is the clock time of
// that night.
std::optional<MinuteOfDay> ClockTime(std::optional<double> hours) {
  if (!hours || !std::isfinite(*hours)) return std::nullopt;
  // Half a minute before midnight rounds to 24:00, which the clock shows as 00:00.
  return PrayTime::HoursToTime(*hours - 24 * std::floor(*hours / 24)).value_or(0);
}

}  // namespace

double PrayTime::FixAngle(double degrees) {
  double reduced = degrees - 360 * Int(degrees / 360);
  return reduced >= 360 ? 0 : reduced;
}

std::optional<MinuteOfDay> PrayTime::HoursToTime(double hours) {
  if (!std::isfinite(hours)) return std::nullopt;
  double h = Int(hours);
  double x = 60 * (hours - h);
  double m = Int(x);
  if (60 * (x - m) >= 30) m += 1;
  if (m > 59) {
    m = 0;
    h += 1;
  }
  if (h < 0 || h > 23) return std::nullopt;
  return static_cast<MinuteOfDay>(h * 60 + m);
}

std::optional<double> PrayTime::ArcSin(double x) {
  if (x == 1) return kPi / 2;
  if (x == -1) return -kPi / 2;
  if (!(std::fabs(x) < 1)) return std::nullopt;
  return std::atan(x / std::sqrt(1 - x * x));
}

std::optional<double> PrayTime::ArcCos(double x) {
  if (!(std::fabs(x) < 1)) return std::nullopt;
  return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

PrayerTimes PrayTime::ComputePrayerTimes() const {
  Day day(DaysFromJ2000(day_), latitude_, longitude_, zone_);
  PrayerTimes times;
  times.dhuhr = ClockTime(day.Dhuhr());
  times.asr = ClockTime(day.Asr());
  auto sunrise = day.AtAltitude(kSunsetAltitude, -1);
  auto sunset = day.AtAltitude(kSunsetAltitude, 1);
  if (!sunrise || !sunset) return times;
  double night = 24 - (*sunset - *sunrise);
  double earliestFajr = *sunrise - std::fabs(fajrAngle_) / 60 * night;
  double latestIsha = *sunset + std::fabs(ishaAngle_) / 60 * night;
  auto fajr = day.AtAltitude(fajrAngle_, -1);
  auto isha = day.AtAltitude(ishaAngle_, 1);
  times.sunrise = ClockTime(sunrise);
  times.maghrib = ClockTime(sunset);
  times.isha = ClockTime(isha && *isha < latestIsha ? *isha : latestIsha);
  times.fajr = ClockTime(fajr && *fajr > earliestFajr ? *fajr : earliestFajr);
  return times;
}

}  // namespace prayer
