#include "prayer/DayTimes.h"

#include <gtest/gtest.h>

#include "prayer/AlertsDue.h"

namespace prayer {
namespace {

TEST(DayTimes, MeccaFromTheTexts) {
  auto times = ComputeDayTimes({L"21.4225", L"39.8262", L"3"}, {L"01", L"06", L"2012"}, {});
  ASSERT_TRUE(times);
  EXPECT_EQ(times->fajr, L"04:06 AM");
  EXPECT_EQ(times->sunrise, L"05:38 AM");
  EXPECT_EQ(times->dhuhr, L"12:19 PM");
  EXPECT_EQ(times->asr, L"03:35 PM");
  EXPECT_EQ(times->maghrib, L"06:59 PM");
  EXPECT_EQ(times->isha, L"08:21 PM");
}

TEST(DayTimes, APlaceThatIsNoNumberComputesNothing) {
  for (PlaceTexts place : {PlaceTexts{L"", L"39.8", L"3"}, PlaceTexts{L"21.4", L"x", L"3"},
                           PlaceTexts{L"21.4", L"39.8", L"3,5"}})
    EXPECT_FALSE(ComputeDayTimes(place, {L"1", L"6", L"2012"}, {})) << place.latitude << place.zone;
}

TEST(DayTimes, SplitDate) {
  auto date = SplitDate(L" 14/12/2026 ");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->day, L"14");
  EXPECT_EQ(date->month, L"12");
  EXPECT_EQ(date->year, L"2026");
  EXPECT_FALSE(SplitDate(L"14-12-2026"));
  EXPECT_FALSE(SplitDate(L""));
}

TEST(AlertsDue, AdhanForEveryMatchingTime) {
  FivePrayers times = {L"04:35 AM", L"12:10 PM", L"03:30 PM", L"06:05 PM", L"06:05 PM"};
  EXPECT_EQ(AdhansDue(L"06:05 PM", times), (std::vector<int>{3, 4}));
  EXPECT_TRUE(AdhansDue(L"06:06 PM", times).empty());
  EXPECT_TRUE(AdhansDue(L"", {}).empty());
}

TEST(AlertsDue, EarlyWarningAndIqamaByTheTimeLeftFromTheClock) {
  // 23:50 left to Fajr (ten minutes past it), 07:35 to Dhuhr, 00:05 to Asr, no Maghrib, 00:00 to Isha.
  const FivePrayers times = {L"04:35 AM", L"12:20 PM", L"04:50 AM", L"", L"04:45 AM"};
  EXPECT_EQ(RemindersDue(L"04:45 AM", times, {}),
            (std::vector<Reminder>{{ReminderKind::Iqama, 0}, {ReminderKind::EarlyWarning, 2}}));
  EXPECT_TRUE(RemindersDue(L"04:46 AM", times, {}).empty());
  EXPECT_TRUE(RemindersDue(L"", times, {}).empty());
}

}  // namespace
}  // namespace prayer
