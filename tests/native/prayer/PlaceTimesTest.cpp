// The times the alarms count with: the computation's, date by date, for the place as it is now.
#include "prayer/PlaceTimes.h"

#include <gtest/gtest.h>

#include "prayer/LocalClock.h"

namespace prayer {
namespace {

PrayerMinutes Computed(const PlaceTexts& place, int year, int month, int day) {
  return PrayersOf(ComputeDayMinutes(place, DayNumber(year, month, day)).value());
}

const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};
const PlaceTexts kTromso{L"69.65", L"18.96", L"1"};

TEST(PlaceTimes, EachDateWithTheDatesBeforeAndAfterAcrossAYearsEnd) {
  PlaceTimes times;
  const AdhanTimes& first = times.Of(kCairo, DayNumber(2025, 1, 1));
  EXPECT_EQ(first.today, Computed(kCairo, 2025, 1, 1));
  ASSERT_TRUE(first.neighbours);
  EXPECT_EQ(first.neighbours->before, Computed(kCairo, 2024, 12, 31));
  EXPECT_EQ(first.neighbours->after, Computed(kCairo, 2025, 1, 2));
  EXPECT_NE(first.neighbours->before, first.neighbours->after);
  // The same date again, and a place with a polar night: Tromsø has no sunset in the dark of December.
  EXPECT_EQ(times.Of(kCairo, DayNumber(2025, 1, 1)).today, Computed(kCairo, 2025, 1, 1));
  const AdhanTimes& tromso = times.Of(kTromso, DayNumber(2025, 12, 15));
  EXPECT_EQ(tromso.today, Computed(kTromso, 2025, 12, 15));
  EXPECT_FALSE(tromso.today[3]);
  EXPECT_EQ(times.Of(kCairo, DayNumber(2025, 6, 15)).today, Computed(kCairo, 2025, 6, 15));
}

TEST(PlaceTimes, APlaceThatIsNoNumberHasNoTimes) {
  PlaceTimes times;
  for (const PlaceTexts& place :
       {PlaceTexts{}, PlaceTexts{L"30.0444", L"", L"2"}, PlaceTexts{L"30,0444", L"31.2", L"2"}}) {
    const AdhanTimes& none = times.Of(place, DayNumber(2025, 6, 15));
    EXPECT_EQ(none, AdhanTimes{});
    for (MinuteOfDay clock = 0; clock < 24 * 60; ++clock)
      EXPECT_TRUE(AdhansDue(clock, NightTimes(clock, none)).empty()) << clock;
  }
}

}  // namespace
}  // namespace prayer
