// The prayer clock's alarms, run minute by minute over a whole year as the clock runs them: each minute's date
// gives the times the prayer frame shows and their neighbours, the minute gives the clock text, the night's times
// give the adhans and the countdowns, and the countdowns the early warnings and iqama reminders. Every prayer must
// sound once in its night (a calendar day for Dhuhr and Asr), at the time shown for the date it belongs to, with
// one early warning five minutes before and one iqama reminder ten minutes after, also where Isha or Fajr crosses
// midnight.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "prayer/AlertsDue.h"
#include "prayer/Countdown.h"
#include "prayer/DayTimes.h"

namespace prayer {
namespace {

namespace chr = std::chrono;

constexpr int kDay = 24 * 60;
constexpr int kFajr = 0, kMaghrib = 3, kIsha = 4;

DateTexts TextsOf(chr::sys_days day) {
  const chr::year_month_day ymd(day);
  return *SplitDate(FormatPrayerDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                                     static_cast<int>(static_cast<unsigned>(ymd.day()))));
}

// A moment of the run (minutes from midnight of its first date, never below 0) as date and time.
std::string DateOf(chr::sys_days first, int minute) {
  const chr::year_month_day ymd(first + chr::days(minute / kDay));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), minute % kDay / 60,
                minute % kDay % 60);
  return text;
}

struct Year {
  // Moments in minutes from midnight of the first date run, per prayer, in order.
  std::array<std::vector<int>, kPrayerCount> adhans, earlyWarnings, iqamas, expected;
  // Each minute's countdown, in minutes, by moment; -1 where it is empty.
  std::array<std::vector<int>, kPrayerCount> minutesLeft;
};

// Dates first-1 .. last+1 are run, so that the nights at both ends have their neighbours.
Year RunYear(const PlaceTexts& place, chr::sys_days first, chr::sys_days last) {
  const Designators designators;
  std::array<std::wstring, kDay> clocks;
  for (int m = 0; m < kDay; ++m) clocks[m] = FormatClock(m, designators);
  Year year;
  const chr::sys_days start = first - chr::days(1);
  const int end = static_cast<int>((last + chr::days(2) - start).count()) * kDay;
  for (auto& left : year.minutesLeft) left.assign(end, -1);
  for (chr::sys_days day = start - chr::days(1); day <= last + chr::days(2); day += chr::days(1)) {
    const int midnight = static_cast<int>((day - start).count()) * kDay;
    const auto times = ComputeDayTimes(place, TextsOf(day), designators);
    if (!times) continue;
    // What the date's times say: an Isha earlier on the clock than Maghrib is past midnight, a Fajr later than
    // sunrise is before it.
    const std::wstring* own[] = {&times->fajr, &times->dhuhr, &times->asr, &times->maghrib, &times->isha};
    for (int p = 0; p < kPrayerCount; ++p) {
      const auto at = ParseClock(*own[p], designators);
      if (!at) continue;
      int moment = midnight + *at;
      if (p == kIsha && *at < ParseClock(times->maghrib, designators).value_or(0)) moment += kDay;
      if (p == kFajr && *at > ParseClock(times->sunrise, designators).value_or(kDay)) moment -= kDay;
      if (moment >= 0 && moment < end) year.expected[p].push_back(moment);
    }
    if (day < start || day > last + chr::days(1)) continue;
    // The clock: the frame's times of this date and their neighbours, and the clock text of each minute.
    const AdhanTimes shown{{times->fajr, times->dhuhr, times->asr, times->maghrib, times->isha},
                           ComputeNeighbourTimes(place, TextsOf(day), designators)};
    for (int m = 0; m < kDay; ++m) {
      const FivePrayers night = NightTimes(clocks[m], shown, designators);
      for (int p : AdhansDue(clocks[m], night)) year.adhans[p].push_back(midnight + m);
      FivePrayers left;
      for (int p = 0; p < kPrayerCount; ++p) {
        left[p] = CountdownToPrayer(clocks[m], night[p], designators);
        if (!left[p].empty())
          year.minutesLeft[p][midnight + m] = std::stoi(left[p].substr(0, 2)) * 60 + std::stoi(left[p].substr(3));
      }
      for (const Reminder& reminder : RemindersDue(left))
        (reminder.kind == ReminderKind::EarlyWarning ? year.earlyWarnings : year.iqamas)[reminder.prayer].push_back(
            midnight + m);
    }
  }
  for (auto& moments : year.expected) std::ranges::sort(moments);
  return year;
}

// The moments from..to of moments, each moved by shift.
std::vector<int> Between(const std::vector<int>& moments, int from, int to, int shift = 0) {
  std::vector<int> kept;
  for (int m : moments)
    if (m + shift >= from && m + shift < to) kept.push_back(m + shift);
  return kept;
}

struct City {
  const char* name;
  PlaceTexts place;
  bool ishaCrossesMidnight;
  bool fajrCrossesMidnight;
  friend void PrintTo(const City& city, std::ostream* out) { *out << city.name; }
};

class AdhanNightsTest : public testing::TestWithParam<City> {};

TEST_P(AdhanNightsTest, EveryPrayerSoundsOnceANightAtItsOwnTime) {
  const City& city = GetParam();
  const chr::sys_days first = chr::sys_days(chr::year{2025} / 7 / 1), last = chr::sys_days(chr::year{2026} / 6 / 30);
  const chr::sys_days start = first - chr::days(1);
  const int from = kDay, to = static_cast<int>((last + chr::days(1) - start).count()) * kDay;
  const Year year = RunYear(city.place, first, last);
  const char* names[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
  for (int p = 0; p < kPrayerCount; ++p) {
    // The night of a date runs from its noon to the next noon; Dhuhr and Asr count by the calendar day.
    const bool byNight = p == kFajr || p == kMaghrib || p == kIsha;
    const auto count = [](const std::vector<int>& moments, int begin) {
      return std::ranges::count_if(moments, [&](int m) { return m >= begin && m < begin + kDay; });
    };
    for (int begin = from + (byNight ? 12 * 60 : 0); begin + kDay <= to; begin += kDay) {
      ASSERT_EQ(count(year.adhans[p], begin), count(year.expected[p], begin))
          << city.name << ": " << names[p] << " adhans in the " << (byNight ? "night" : "day") << " from "
          << DateOf(start, begin);
    }
    // Each at the time shown for the date it belongs to, its early warning five minutes before and its iqama
    // reminder ten minutes after; nothing else.
    const std::vector<int> expected = Between(year.expected[p], from, to);
    ASSERT_FALSE(expected.empty());
    const auto firstDifference = [&](const std::vector<int>& got, const std::vector<int>& wanted) {
      const auto [g, w] = std::ranges::mismatch(got, wanted);
      if (g == got.end() && w == wanted.end()) return std::string();
      return (g == got.end() ? std::string("nothing") : DateOf(start, *g)) + " where it is " +
             (w == wanted.end() ? std::string("none") : DateOf(start, *w));
    };
    EXPECT_EQ(firstDifference(Between(year.adhans[p], from, to), expected), "") << city.name << ": " << names[p];
    EXPECT_EQ(firstDifference(Between(year.earlyWarnings[p], from, to), Between(year.expected[p], from, to, -5)),
              "")
        << city.name << ": early warning for " << names[p];
    EXPECT_EQ(firstDifference(Between(year.iqamas[p], from, to), Between(year.expected[p], from, to, 10)), "")
        << city.name << ": iqama reminder for " << names[p];
  }
  // The countdowns show the time to each prayer's next adhan, give or take the minutes its time moves from the
  // adhan before (and one for the rounding): never to a time of another night.
  for (int p = 0; p < kPrayerCount; ++p) {
    const std::vector<int>& adhans = year.expected[p];
    auto next = adhans.begin();
    for (int moment = from; moment < to; ++moment) {
      while (next != adhans.end() && *next < moment) ++next;
      const int left = year.minutesLeft[p][moment];
      if (next == adhans.begin() || next == adhans.end() || *next - moment >= kDay || left < 0) continue;
      const int moved = std::abs(*next - *std::prev(next) - kDay);
      ASSERT_LE(std::abs(left - (*next - moment)), moved + 1)
          << city.name << ": " << names[p] << " counted down " << left << " minutes at " << DateOf(start, moment)
          << ", its adhan is at " << DateOf(start, *next);
    }
  }
  const auto evening = [](const std::vector<int>& moments) {
    return std::ranges::any_of(moments, [](int m) { return m % kDay >= 12 * 60; });
  };
  const auto morning = [](const std::vector<int>& moments) {
    return std::ranges::any_of(moments, [](int m) { return m % kDay < 12 * 60; });
  };
  EXPECT_EQ(evening(year.adhans[kIsha]) && morning(year.adhans[kIsha]), city.ishaCrossesMidnight) << city.name;
  EXPECT_EQ(evening(year.adhans[kFajr]) && morning(year.adhans[kFajr]), city.fajrCrossesMidnight) << city.name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, AdhanNightsTest,
    testing::Values(
        // Isha past midnight from early December to early February, before it the rest of the year.
        City{"Ushuaia", {L"-54.8", L"-68.3", L"-3"}, true, false},
        // A city near the equator: every time far from midnight.
        City{"Singapore", {L"1.29", L"103.85", L"8"}, false, false},
        // A place far east of its zone's meridian at 60 degrees north: Fajr before midnight in summer.
        City{"FarEastOfItsMeridian", {L"60", L"30", L"0"}, false, true},
        // North of the polar circle: weeks without Fajr and Isha, short nights around them.
        City{"Tromso", {L"69.65", L"18.96", L"1"}, false, true}),
    [](const testing::TestParamInfo<City>& info) { return std::string(info.param.name); });

TEST(AlertsDue, TheNightsTimesTakeAnIshaPastMidnightBeforeNoonAndTheFajrOfTheDateAfterFromNoon) {
  const FivePrayers today = {L"11:45 PM", L"12:10 PM", L"03:30 PM", L"10:06 PM", L"12:04 AM"};
  const AdhanTimes shown{today, NeighbourTimes{L"12:03 AM", L"11:46 PM"}};
  const FivePrayers morning = {L"11:45 PM", L"12:10 PM", L"03:30 PM", L"10:06 PM", L"12:03 AM"};
  const FivePrayers afternoon = {L"11:46 PM", L"12:10 PM", L"03:30 PM", L"10:06 PM", L"12:04 AM"};
  EXPECT_EQ(NightTimes(L"12:00 AM", shown, {}), morning);
  EXPECT_EQ(NightTimes(L"11:59 AM", shown, {}), morning);
  EXPECT_EQ(NightTimes(L"12:00 PM", shown, {}), afternoon);
  EXPECT_EQ(NightTimes(L"11:59 PM", shown, {}), afternoon);
  EXPECT_EQ(AdhansDue(L"12:03 AM", NightTimes(L"12:03 AM", shown, {})), std::vector<int>{kIsha});
  EXPECT_TRUE(AdhansDue(L"12:04 AM", NightTimes(L"12:04 AM", shown, {})).empty());
  EXPECT_EQ(AdhansDue(L"11:46 PM", NightTimes(L"11:46 PM", shown, {})), std::vector<int>{kFajr});
  EXPECT_TRUE(AdhansDue(L"11:45 PM", NightTimes(L"11:45 PM", shown, {})).empty());
  // An Isha of the date before in the evening stands until its iqama reminder has passed; then the date's own.
  const AdhanTimes evening{{L"04:35 AM", L"12:10 PM", L"03:30 PM", L"10:06 PM", L"11:56 PM"},
                           NeighbourTimes{L"11:55 PM", L"04:34 AM"}};
  EXPECT_EQ(NightTimes(L"12:10 AM", evening, {})[kIsha], L"11:55 PM");
  EXPECT_EQ(NightTimes(L"12:11 AM", evening, {})[kIsha], L"11:56 PM");
  // Without the place the neighbours are unknown, and the date's own times stand; so they do for a clock in
  // another form.
  EXPECT_EQ(NightTimes(L"12:00 AM", {today, std::nullopt}, {}), today);
  EXPECT_EQ(NightTimes(L"00:00", shown, {}), today);
}

}  // namespace
}  // namespace prayer
