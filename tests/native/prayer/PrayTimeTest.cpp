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
