#include "prayer/PrayTime.h"

#include <gtest/gtest.h>

namespace prayer {
namespace {

PrayTime Place(double latitude, double longitude, double zone, std::wstring day, std::wstring month,
               std::wstring year) {
  PrayTime t;
  t.SetLatitude(latitude);
  t.SetLongitude(longitude);
  t.SetZone(zone);
  t.SetLocalDay(std::move(day));
  t.SetLocalMonth(std::move(month));
  t.SetLocalYear(std::move(year));
  t.SetArcEsha(-17.5f);
  t.SetArcFajer(-19.5f);
  return t;
}

TEST(PrayTime, MeccaOnTheFirstOfJune2012) {
  PrayTime t = Place(21.4225, 39.8262, 3, L"1", L"6", L"2012");
  EXPECT_EQ(t.Time_Fajer(), L"04:06 AM");
  EXPECT_EQ(t.Time_Shroq(), L"05:38 AM");
  EXPECT_EQ(t.Time_Dohr(), L"12:19 PM");
  EXPECT_EQ(t.Time_Asr_Shafee(), L"03:35 PM");
  EXPECT_EQ(t.Time_Magrib(), L"06:59 PM");
  EXPECT_EQ(t.Time_Esha(), L"08:21 PM");
}

TEST(PrayTime, HighLatitudeSummerTakesFajrAndIshaFromTheNight) {
  PrayTime t = Place(55, 10, 1, L"21", L"6", L"2012");
  EXPECT_EQ(t.Time_Shroq(), L"03:41 AM");
  EXPECT_EQ(t.Time_Dohr(), L"12:22 PM");
  EXPECT_EQ(t.Time_Magrib(), L"09:03 PM");
  // The sun stays above -19.5 and -17.5 all night: 19.5/60 and 17.5/60 of the night from sunrise and sunset.
  PrayerTimes times = t.ComputePrayerTimes();
  ASSERT_TRUE(times.fajr && times.isha);
  EXPECT_NEAR(*times.fajr, 1 * 60 + 31, 1);
  EXPECT_NEAR(*times.isha, 22 * 60 + 59, 1);
}

TEST(PrayTime, AnIshaPastMidnightIsTheClockTimeOfThatNight) {
  // Ushuaia in December: the sun reaches 17.5 degrees below the horizon a few minutes after midnight.
  PrayTime t = Place(-54.8, -68.3, -3, L"14", L"12", L"2026");
  EXPECT_EQ(t.Time_Magrib(), L"10:06 PM");
  EXPECT_EQ(t.Time_Esha(), L"12:04 AM");
  EXPECT_EQ(t.Time_Fajer(), L"02:39 AM");
}

TEST(PrayTime, EveryTimeOfThePlacesOwnDateOnEitherSideOfTheDateLineAndOfMidnight) {
  // Each within a minute of NOAA's solar equations (NoaaPrayerTimes.h). East of the date line the place's date
  // starts the afternoon before at Greenwich; at 64 degrees north in June the sun sets after midnight.
  struct Case {
    const char* place;
    double latitude, longitude, zone;
    const wchar_t *day, *month;
    std::wstring fajr, sunrise, dhuhr, asr, maghrib, isha;
  } cases[] = {
      {"Apia", -13.8333, -171.7333, 13, L"1", L"1", L"04:36 AM", L"06:02 AM", L"12:30 PM", L"03:56 PM", L"06:58 PM",
       L"08:15 PM"},
      {"Nuku'alofa", -21.1333, -175.2, 13, L"1", L"7", L"05:53 AM", L"07:19 AM", L"12:45 PM", L"03:50 PM",
       L"06:11 PM", L"07:28 PM"},
      {"Kiritimati", 1.8667, -157.3333, 14, L"1", L"1", L"05:11 AM", L"06:32 AM", L"12:33 PM", L"03:57 PM",
       L"06:33 PM", L"07:46 PM"},
      {"Chatham", -43.95, -176.55, 12.75, L"1", L"1", L"02:10 AM", L"04:52 AM", L"12:35 PM", L"04:41 PM",
       L"08:17 PM", L"10:33 PM"},
      {"Reykjavik", 64.15, -21.85, 0, L"21", L"6", L"01:59 AM", L"02:55 AM", L"01:29 PM", L"06:22 PM", L"12:04 AM",
       L"12:54 AM"},
      // The noon sun barely clears the horizon: Asr's longer shadow comes within the minute.
      {"Murmansk", 68.9585, 33.0827, 3, L"26", L"11", L"06:35 AM", L"11:26 AM", L"12:35 PM", L"12:35 PM",
       L"01:44 PM", L"06:11 PM"},
      // No sunrise, and with the noon sun below the horizon no shadow for Asr; in June no sunset.
      {"Murmansk", 68.9585, 33.0827, 3, L"15", L"12", L"", L"", L"12:43 PM", L"", L"", L""},
      {"Murmansk", 68.9585, 33.0827, 3, L"21", L"6", L"", L"", L"12:50 PM", L"05:59 PM", L"", L""},
  };
  for (const Case& c : cases) {
    PrayTime t = Place(c.latitude, c.longitude, c.zone, c.day, c.month, L"2025");
    EXPECT_EQ(t.Time_Fajer(), c.fajr) << c.place;
    EXPECT_EQ(t.Time_Shroq(), c.sunrise) << c.place;
    EXPECT_EQ(t.Time_Dohr(), c.dhuhr) << c.place;
    EXPECT_EQ(t.Time_Asr_Shafee(), c.asr) << c.place;
    EXPECT_EQ(t.Time_Magrib(), c.maghrib) << c.place;
    EXPECT_EQ(t.Time_Esha(), c.isha) << c.place;
  }
}

TEST(PrayTime, AsrWhereTheDeclinationExceedsTheLatitude) {
  // Jakarta, 21 June 2025: the shadow at noon points south; Asr is mid-afternoon, not at Dhuhr.
  PrayerTimes times = Place(-6.1667, 106.8, 7, L"21", L"6", L"2025").ComputePrayerTimes();
  ASSERT_TRUE(times.asrShafee && times.dhuhr);
  EXPECT_GT(*times.asrShafee - *times.dhuhr, 180);
}

TEST(PrayTime, SunThatNeverSetsGivesNoSunriseMaghribFajrOrIsha) {
  PrayerTimes times = Place(70, 20, 1, L"21", L"6", L"2012").ComputePrayerTimes();
  EXPECT_TRUE(times.dhuhr);
  EXPECT_FALSE(times.sunrise || times.maghrib || times.fajr || times.isha);
}

TEST(PrayTime, HalfHourZonesAreKept) {
  PrayerTimes whole = Place(28.6139, 77.209, 5, L"1", L"3", L"2025").ComputePrayerTimes();
  PrayerTimes half = Place(28.6139, 77.209, 5.5, L"1", L"3", L"2025").ComputePrayerTimes();
  EXPECT_EQ(*half.dhuhr - *whole.dhuhr, 30);
}

TEST(PrayTime, DatePartsWithLeadingZerosAreTheNumbers) {
  EXPECT_EQ(Place(21.4225, 39.8262, 3, L"01", L"06", L"2012").ComputePrayerTimes().fajr,
            Place(21.4225, 39.8262, 3, L"1", L"6", L"2012").ComputePrayerTimes().fajr);
}

TEST(PrayTime, ADateThatIsNoNumberIsTheEpochDay) {
  PrayerTimes bad = Place(21.4225, 39.8262, 3, L"x", L"6", L"2012").ComputePrayerTimes();
  // d = 0 is noon of 1 January 2000; its day is 1 January 2000 as far as the sun goes.
  PrayerTimes epoch = Place(21.4225, 39.8262, 3, L"1.5", L"1", L"2000").ComputePrayerTimes();
  EXPECT_EQ(bad.dhuhr, epoch.dhuhr);
  EXPECT_EQ(bad.maghrib, epoch.maghrib);
}

TEST(PrayTime, IshaPastMidnightIsItsClockTime) {
  // Mecca's 08:21 PM Isha, four hours further east.
  EXPECT_EQ(Place(21.4225, 39.8262, 7, L"1", L"6", L"2012").Time_Esha(), L"12:21 AM");
}

TEST(PrayTime, EveryReadGivesTheSameTimesAsAFreshInstance) {
  PrayTime t = Place(30.0444, 31.2357, 2, L"14", L"12", L"2026");
  std::wstring first = t.Time_Esha();
  t.Time_Fajer();
  EXPECT_EQ(t.Time_Esha(), first);
  EXPECT_EQ(Place(30.0444, 31.2357, 2, L"14", L"12", L"2026").Time_Esha(), first);
}

TEST(PrayTime, TextsUseTheGivenDesignators) {
  PrayTime t({L"ص", L"م"});
  t.SetLatitude(21.4225);
  t.SetLongitude(39.8262);
  t.SetZone(3);
  t.SetLocalDay(L"1");
  t.SetLocalMonth(L"6");
  t.SetLocalYear(L"2012");
  t.SetArcFajer(-19.5f);
  EXPECT_EQ(t.Time_Fajer(), L"04:06 ص");
  EXPECT_EQ(t.Time_Magrib(), L"06:59 م");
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
