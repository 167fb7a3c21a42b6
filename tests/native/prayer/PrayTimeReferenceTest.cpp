// Every day of 2025 in cities from 55° S to 64° N, with the zones of a quarter and half hour and those east of the
// date line: the six times agree with an independent computation (NoaaPrayerTimes.h) within one minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "NoaaPrayerTimes.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayTime.h"

namespace prayer {
namespace {

struct City {
  const char* name;
  double latitude, longitude, zone;
};

// Coordinates of tzdata's zone.tab where the city is listed there, otherwise public gazetteer values.
constexpr City kCities[] = {
    {"Mecca", 21.4225, 39.8262, 3},         {"Riyadh", 24.6333, 46.7167, 3},
    {"Tehran", 35.6667, 51.4333, 3.5},      {"Kabul", 34.5167, 69.2, 4.5},
    {"Karachi", 24.8667, 67.05, 5},         {"Delhi", 28.6139, 77.209, 5.5},
    {"Kathmandu", 27.7167, 85.3167, 5.75},  {"Jakarta", -6.1667, 106.8, 7},
    {"Darwin", -12.4667, 130.8333, 9.5},    {"Adelaide", -34.9167, 138.5833, 9.5},
    {"Sydney", -33.8667, 151.2167, 10},     {"Auckland", -36.8667, 174.7667, 12},
    {"St. John's", 47.5667, -52.7167, -3.5}, {"Toronto", 43.65, -79.3833, -5},
    {"Los Angeles", 34.0522, -118.2372, -8}, {"Sao Paulo", -23.5333, -46.6167, -3},
    {"Ushuaia", -54.8, -68.3, -3},          {"Dakar", 14.6928, -17.4467, 0},
    {"London", 51.5083, -0.1253, 0},        {"Oslo", 59.9167, 10.75, 1},
    {"Saint Petersburg", 59.9343, 30.3351, 3}, {"Cairo", 30.0444, 31.2357, 2},
    {"Johannesburg", -26.25, 28, 2},        {"Istanbul", 41.0167, 28.9667, 3},
    // East of the date line, and sunset past midnight in June.
    {"Apia", -13.8333, -171.7333, 13},       {"Nuku'alofa", -21.1333, -175.2, 13},
    {"Kiritimati", 1.8667, -157.3333, 14},   {"Chatham", -43.95, -176.55, 12.75},
    {"Reykjavik", 64.15, -21.85, 0},
};

constexpr int kDaysInMonth2025[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kFajrAngle = -19.5, kIshaAngle = -17.5;

struct Worst {
  double minutes = 0;
  std::string where;
};

// Minutes between the program's rounded time and the reference, as clock times: Isha past midnight is the
// clock time of that night. Every time the reference has, the program shows.
double Difference(std::optional<MinuteOfDay> ours, std::optional<double> reference) {
  if (!ours && !reference) return 0;
  if (!ours || !reference) return 1e9;
  const double difference = std::fmod(std::fabs(*ours - *reference * 60), 24 * 60);
  return std::min(difference, 24 * 60 - difference);
}

TEST(PrayTimeReference, EveryDayOf2025WithinAMinute) {
  Worst worst;
  for (const City& city : kCities) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kDaysInMonth2025[month - 1]; ++day) {
        PrayTime t;
        t.SetLatitude(city.latitude);
        t.SetLongitude(city.longitude);
        t.SetZone(city.zone);
        t.SetDay(DayNumber(2025, month, day));
        t.SetIshaAngle(static_cast<float>(kIshaAngle));
        t.SetFajrAngle(static_cast<float>(kFajrAngle));
        PrayerTimes ours = t.ComputePrayerTimes();
        reference::Times ref = reference::NoaaPrayerTimes(2025, month, day, city.latitude, city.longitude,
                                                          city.zone, kFajrAngle, kIshaAngle);
        struct Pair {
          const char* name;
          std::optional<MinuteOfDay> ours;
          std::optional<double> reference;
        } pairs[] = {{"Fajr", ours.fajr, ref.fajr},          {"sunrise", ours.sunrise, ref.sunrise},
                     {"Dhuhr", ours.dhuhr, ref.dhuhr},        {"Asr", ours.asr, ref.asr},
                     {"Maghrib", ours.maghrib, ref.maghrib}, {"Isha", ours.isha, ref.isha}};
        for (const Pair& p : pairs) {
          double difference = Difference(p.ours, p.reference);
          if (difference > worst.minutes) {
            worst.minutes = difference;
            worst.where = std::string(city.name) + " 2025-" + std::to_string(month) + "-" + std::to_string(day) +
                          " " + p.name;
          }
          EXPECT_LE(difference, 1.0) << city.name << " 2025-" << month << "-" << day << " " << p.name;
        }
      }
    }
  }
  std::printf("worst difference: %.3f min at %s\n", worst.minutes, worst.where.c_str());
  RecordProperty("worst_minutes", std::to_string(worst.minutes));
  RecordProperty("worst_at", worst.where);
}

}  // namespace
}  // namespace prayer
