/*
 * Checks the day's prayer times computed from place texts, and the rules that decide which alerts
 * fall due at a given minute. The times are tested both as label texts and as minutes of the day,
 * and the two forms are compared with each other. The alert tests use handwritten times, so they
 * do not depend on the astronomy.
 */
#include "prayer/DayTimes.h"

#include <gtest/gtest.h>

#include "prayer/AlertsDue.h"
#include "prayer/LocalClock.h"

namespace prayer {
namespace {

const std::int64_t k1June2012 = DayNumber(2012, 6, 1);

TEST(DayTimes, MeccaFromTheTexts) {
  auto times = ComputeDayTimes({L"21.4225", L"39.8262", L"3"}, k1June2012, {});
  ASSERT_TRUE(times);
  EXPECT_EQ(times->fajr, L"04:06 AM");
  EXPECT_EQ(times->sunrise, L"05:38 AM");
  EXPECT_EQ(times->dhuhr, L"12:19 PM");
  EXPECT_EQ(times->asr, L"03:35 PM");
  EXPECT_EQ(times->maghrib, L"06:59 PM");
  EXPECT_EQ(times->isha, L"08:21 PM");
}

TEST(DayTimes, TextsUseTheGivenDesignators) {
  auto times = ComputeDayTimes({L"21.4225", L"39.8262", L"3"}, k1June2012, {L"ص", L"م"});
  ASSERT_TRUE(times);
  EXPECT_EQ(times->fajr, L"04:06 ص");
  EXPECT_EQ(times->maghrib, L"06:59 م");
}

TEST(DayTimes, APlaceThatIsNoNumberComputesNothing) {
  // Each place has one unreadable text and two good ones, so every field is shown to be enough by
  // itself to stop the computation.
  for (PlaceTexts place : {PlaceTexts{L"", L"39.8", L"3"}, PlaceTexts{L"21.4", L"x", L"3"},
                           PlaceTexts{L"21.4", L"39.8", L"3,5"}})
    EXPECT_FALSE(ComputeDayTimes(place, k1June2012, {})) << place.latitude << place.zone;
}

TEST(DayTimes, TheMinutesAreTheTimesTheLabelsShow) {
  for (const std::int64_t day : {k1June2012, DayNumber(2026, 12, 14)}) {
    const PlaceTexts mecca{L"21.4225", L"39.8262", L"3"};
    const auto texts = ComputeDayTimes(mecca, day, {});
    const auto minutes = ComputeDayMinutes(mecca, day);
    ASSERT_TRUE(texts && minutes);
    // Sunrise is left out because it is not one of the five prayers; the order must match the
    // indices of PrayersOf, or a label would be compared with another prayer's minute.
    const std::wstring shown[] = {texts->fajr, texts->dhuhr, texts->asr, texts->maghrib, texts->isha};
    const PrayerMinutes counted = PrayersOf(*minutes);
    // A prayer without a time makes value() throw, which fails the test instead of passing over
    // the gap.
    for (int prayer = 0; prayer < kPrayerCount; ++prayer)
      EXPECT_EQ(FormatClock(counted[prayer].value(), {}), shown[prayer]) << prayer;
  }
  EXPECT_FALSE(ComputeDayMinutes({L"21.4", L"x", L"3"}, k1June2012));
}

constexpr MinuteOfDay Clock(int hour, int minute) { return hour * 60 + minute; }

TEST(AlertsDue, AdhanForEveryMatchingTime) {
  const PrayerMinutes times = {Clock(4, 35), Clock(12, 10), Clock(15, 30), Clock(18, 5), Clock(18, 5)};
  // Two prayers in the same minute are both returned, by index and in the order of the day.
  EXPECT_EQ(AdhansDue(Clock(18, 5), times), (std::vector<int>{3, 4}));
  EXPECT_TRUE(AdhansDue(Clock(18, 6), times).empty());
  // No time is never due, not even at midnight.
  EXPECT_TRUE(AdhansDue(0, {}).empty());
}

TEST(AlertsDue, EarlyWarningAndIqamaByTheTimeLeftFromTheClock) {
  // 23:50 left to Fajr (ten minutes past it), 07:35 to Dhuhr, 00:05 to Asr, no Maghrib, 00:00 to Isha.
  const PrayerMinutes times = {Clock(4, 35), Clock(12, 20), Clock(4, 50), std::nullopt, Clock(4, 45)};
  // At 04:45 Fajr's 04:35 is ten minutes past, which gives its iqama, and Asr's 04:50 is five
  // minutes ahead, which gives its early warning. Isha, due this very minute, gets no reminder.
  EXPECT_EQ(RemindersDue(Clock(4, 45), times),
            (std::vector<Reminder>{{ReminderKind::Iqama, 0}, {ReminderKind::EarlyWarning, 2}}));
  // One minute later the times left are 23:49 and 00:04, and neither matches: a reminder belongs
  // to one exact minute.
  EXPECT_TRUE(RemindersDue(Clock(4, 46), times).empty());
  // No Maghrib: no reminder for it, at whatever time.
  for (MinuteOfDay clock = 0; clock < 24 * 60; ++clock)
    for (const Reminder& reminder : RemindersDue(clock, times)) EXPECT_NE(reminder.prayer, 3) << clock;
}

}  // namespace
}  // namespace prayer
