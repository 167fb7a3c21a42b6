#include "prayer/PrayTime.h"

#include <gtest/gtest.h>

#include <string>

#include "prayer/LocalClock.h"

namespace prayer {
namespace {

PrayerTimes Place(double latitude, double longitude, double zone, int day, int month, int year) {
  PrayTime t;
  t.SetLatitude(latitude);
  t.SetLongitude(longitude);
  t.SetZone(zone);
  t.SetDay(DayNumber(year, month, day));
  t.SetIshaAngle(-17.5f);
  t.SetFajrAngle(-19.5f);
  return t.ComputePrayerTimes();
}

// A time as the labels show it; empty where there is none.
std::wstring Shown(std::optional<MinuteOfDay> time) { return time ? FormatClock(*time, {}) : std::wstring(); }

TEST(PrayTime, MeccaOnTheFirstOfJune2012) {
  const PrayerTimes t = Place(21.4225, 39.8262, 3, 1, 6, 2012);
  EXPECT_EQ(Shown(t.fajr), L"04:06 AM");
  EXPECT_EQ(Shown(t.sunrise), L"05:38 AM");
  EXPECT_EQ(Shown(t.dhuhr), L"12:19 PM");
  EXPECT_EQ(Shown(t.asr), L"03:35 PM");
  EXPECT_EQ(Shown(t.maghrib), L"06:59 PM");
  EXPECT_EQ(Shown(t.isha), L"08:21 PM");
}

TEST(PrayTime, HighLatitudeSummerTakesFajrAndIshaFromTheNight) {
  const PrayerTimes times = Place(55, 10, 1, 21, 6, 2012);
  EXPECT_EQ(Shown(times.sunrise), L"03:41 AM");
  EXPECT_EQ(Shown(times.dhuhr), L"12:22 PM");
  EXPECT_EQ(Shown(times.maghrib), L"09:03 PM");
  // The sun stays above -19.5 and -17.5 all night: 19.5/60 and 17.5/60 of the night from sunrise and sunset.
  ASSERT_TRUE(times.fajr && times.isha);
  EXPECT_NEAR(*times.fajr, 1 * 60 + 31, 1);
  EXPECT_NEAR(*times.isha, 22 * 60 + 59, 1);
}

TEST(PrayTime, AnIshaPastMidnightIsTheClockTimeOfThatNight) {
  // Ushuaia in December: the sun reaches 17.5 degrees below the horizon a few minutes after midnight.
  const PrayerTimes t = Place(-54.8, -68.3, -3, 14, 12, 2026);
  EXPECT_EQ(Shown(t.maghrib), L"10:06 PM");
  EXPECT_EQ(Shown(t.isha), L"12:04 AM");
  EXPECT_EQ(Shown(t.fajr), L"02:39 AM");
}

TEST(PrayTime, EveryTimeOfThePlacesOwnDateOnEitherSideOfTheDateLineAndOfMidnight) {
  // Each within a minute of NOAA's solar equations (NoaaPrayerTimes.h). East of the date line the place's date
  // starts the afternoon before at Greenwich; at 64 degrees north in June the sun sets after midnight.
  struct Case {
    const char* place;
    double latitude, longitude, zone;
    int day, month;
    std::wstring fajr, sunrise, dhuhr, asr, maghrib, isha;
  } cases[] = {
      {"Apia", -13.8333, -171.7333, 13, 1, 1, L"04:36 AM", L"06:02 AM", L"12:30 PM", L"03:56 PM", L"06:58 PM",
       L"08:15 PM"},
      {"Nuku'alofa", -21.1333, -175.2, 13, 1, 7, L"05:53 AM", L"07:19 AM", L"12:45 PM", L"03:50 PM",
       L"06:11 PM", L"07:28 PM"},
      {"Kiritimati", 1.8667, -157.3333, 14, 1, 1, L"05:11 AM", L"06:32 AM", L"12:33 PM", L"03:57 PM",
       L"06:33 PM", L"07:46 PM"},
      {"Chatham", -43.95, -176.55, 12.75, 1, 1, L"02:10 AM", L"04:52 AM", L"12:35 PM", L"04:41 PM",
       L"08:17 PM", L"10:33 PM"},
      {"Reykjavik", 64.15, -21.85, 0, 21, 6, L"01:59 AM", L"02:55 AM", L"01:29 PM", L"06:22 PM", L"12:04 AM",
       L"12:54 AM"},
      // The noon sun barely clears the horizon: Asr's longer shadow comes within the minute.
      {"Murmansk", 68.9585, 33.0827, 3, 26, 11, L"06:35 AM", L"11:26 AM", L"12:35 PM", L"12:35 PM",
       L"01:44 PM", L"06:11 PM"},
      // No sunrise, and with the noon sun below the horizon no shadow for Asr; in June no sunset.
      {"Murmansk", 68.9585, 33.0827, 3, 15, 12, L"", L"", L"12:43 PM", L"", L"", L""},
      {"Murmansk", 68.9585, 33.0827, 3, 21, 6, L"", L"", L"12:50 PM", L"05:59 PM", L"", L""},
  };
  for (const Case& c : cases) {
    const PrayerTimes t = Place(c.latitude, c.longitude, c.zone, c.day, c.month, 2025);
    EXPECT_EQ(Shown(t.fajr), c.fajr) << c.place;
    EXPECT_EQ(Shown(t.sunrise), c.sunrise) << c.place;
    EXPECT_EQ(Shown(t.dhuhr), c.dhuhr) << c.place;
    EXPECT_EQ(Shown(t.asr), c.asr) << c.place;
    EXPECT_EQ(Shown(t.maghrib), c.maghrib) << c.place;
    EXPECT_EQ(Shown(t.isha), c.isha) << c.place;
  }
}

TEST(PrayTime, AsrWhereTheDeclinationExceedsTheLatitude) {
  // Jakarta, 21 June 2025: the shadow at noon points south; Asr is mid-afternoon, not at Dhuhr.
  const PrayerTimes times = Place(-6.1667, 106.8, 7, 21, 6, 2025);
  ASSERT_TRUE(times.asr && times.dhuhr);
  EXPECT_GT(*times.asr - *times.dhuhr, 180);
}

TEST(PrayTime, SunThatNeverSetsGivesNoSunriseMaghribFajrOrIsha) {
  const PrayerTimes times = Place(70, 20, 1, 21, 6, 2012);
  EXPECT_TRUE(times.dhuhr);
  EXPECT_FALSE(times.sunrise || times.maghrib || times.fajr || times.isha);
}

TEST(PrayTime, HalfHourZonesAreKept) {
  const PrayerTimes whole = Place(28.6139, 77.209, 5, 1, 3, 2025);
  const PrayerTimes half = Place(28.6139, 77.209, 5.5, 1, 3, 2025);
  EXPECT_EQ(*half.dhuhr - *whole.dhuhr, 30);
}

TEST(PrayTime, IshaPastMidnightIsItsClockTime) {
  // Mecca's 08:21 PM Isha, four hours further east.
  EXPECT_EQ(Shown(Place(21.4225, 39.8262, 7, 1, 6, 2012).isha), L"12:21 AM");
}

TEST(PrayTime, EveryComputationGivesTheSameTimesAsAFreshInstance) {
  PrayTime t;
  t.SetLatitude(30.0444);
  t.SetLongitude(31.2357);
  t.SetZone(2);
  t.SetDay(DayNumber(2026, 12, 14));
  t.SetIshaAngle(-17.5f);
  t.SetFajrAngle(-19.5f);
  const std::wstring first = Shown(t.ComputePrayerTimes().isha);
  t.ComputePrayerTimes();
  EXPECT_EQ(Shown(t.ComputePrayerTimes().isha), first);
  EXPECT_EQ(Shown(Place(30.0444, 31.2357, 2, 14, 12, 2026).isha), first);
}

TEST(PrayTime, HoursToTimeRoundsTheMinute) {
  struct Case {
    double hours;
    std::optional<MinuteOfDay> minute;
  } cases[] = {
      {12 + 59 / 60.0 + 40 / 3600.0, 13 * 60},
      {12 + 59 / 60.0 + 29 / 3600.0, 12 * 60 + 59},
      {4.1, 4 * 60 + 6},
      {0, 0},
      {23 + 59 / 60.0 + 30 / 3600.0, std::nullopt},
      {-0.01, std::nullopt},
      {24.2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PrayTime::HoursToTime(c.hours), c.minute) << c.hours;
}

TEST(PrayTime, AngleHelpers) {
  EXPECT_DOUBLE_EQ(PrayTime::FixAngle(370), 10);
  EXPECT_DOUBLE_EQ(PrayTime::FixAngle(-10), 350);
  EXPECT_DOUBLE_EQ(PrayTime::FixAngle(360), 0);
  EXPECT_NEAR(*PrayTime::ArcSin(0.5), 0.5235987756, 1e-9);
  EXPECT_NEAR(*PrayTime::ArcCos(0.5), 1.0471975512, 1e-9);
  EXPECT_FALSE(PrayTime::ArcCos(1.2));
  EXPECT_FALSE(PrayTime::ArcSin(-1.5));
}

}  // namespace
}  // namespace prayer
