// The prayer clock's alarms over every minute of 2025, decided as the alarms' watch decides them: each minute's date
// gives the place's times as the alarms take them (PlaceTimes) and those of the dates before and after, and the
// night's times give the adhans, the countdowns, and by the time left the early warnings and iqama reminders, each
// once a night. The times the prayer frame shows for each date are the labels' texts of the same computation.
// Against an independent computation with the same angles (NoaaPrayerTimes.h), in places of every kind: every
// prayer the reference has sounds once, within three minutes of it, at the time shown for its date, with one early
// warning five minutes before and one iqama reminder ten minutes after; nothing else sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "NoaaPrayerTimes.h"
#include "prayer/AlarmWatch.h"
#include "prayer/AlertsDue.h"
#include "prayer/Countdown.h"
#include "prayer/DayTimes.h"
#include "prayer/PlaceTimes.h"

namespace prayer {
namespace {

namespace chr = std::chrono;

constexpr int kDay = 24 * 60;
constexpr int kFajr = 0, kDhuhr = 1, kMaghrib = 3, kIsha = 4;
constexpr const char* kNames[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
constexpr double kFajrAngle = -19.5, kIshaAngle = -17.5;
constexpr double kToleranceMinutes = 3;

// The year measured. The clock runs from the day before it to the day after it, so that the first Fajr (which may
// come the evening before) and the last Maghrib and Isha (which may come past midnight) are in the run; the dates
// whose prayers can sound in the run are a day further out on each side.
const chr::sys_days kFirst = chr::sys_days(chr::year{2025} / 1 / 1);
const chr::sys_days kLast = chr::sys_days(chr::year{2025} / 12 / 31);
const chr::sys_days kRunStart = kFirst - chr::days(1), kRunEnd = kLast + chr::days(1);
const chr::sys_days kDatesFrom = kRunStart - chr::days(1), kDatesTo = kRunEnd + chr::days(1);

// Moments are minutes from the midnight that starts the run, on the place's clock.
int Midnight(chr::sys_days date) { return static_cast<int>((date - kRunStart).count()) * kDay; }

std::string MomentText(double moment) {
  const int minute = static_cast<int>(std::floor(moment));
  const chr::year_month_day ymd(kRunStart + chr::days(minute / kDay));
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), minute % kDay / 60,
                minute % kDay % 60);
  return text;
}

std::wstring NumberText(double value) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%.10g", value);
  return text;
}

struct Place {
  const char* name;
  double latitude, longitude, zone;
  // The prayers that sound after their date's midnight (Maghrib, Isha) or before it (Fajr) on some day of the year.
  std::set<int> acrossMidnight;
  friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

// What the clock raised, by prayer, as moments in order; each minute's countdown in minutes (-1: empty); and the
// times the frame shows for each date from kDatesFrom on.
struct Alarms {
  std::array<std::vector<int>, kPrayerCount> adhans, earlyWarnings, iqamas, minutesLeft;
  std::vector<std::array<std::wstring, kPrayerCount>> shown;
};

// A time left "hh:mm" in minutes.
int MinutesOf(const std::wstring& left) {
  const auto digit = [&left](int i) { return left[i] - L'0'; };
  return (digit(0) * 10 + digit(1)) * 60 + digit(3) * 10 + digit(4);
}

std::array<std::wstring, kPrayerCount> FiveOf(const DayTimes& times) {
  return {times.fajr, times.dhuhr, times.asr, times.maghrib, times.isha};
}

size_t IndexOf(chr::sys_days date) { return static_cast<size_t>((date - kDatesFrom).count()); }

Alarms RunClock(const PlaceTexts& place) {
  const Designators designators;
  Alarms alarms;
  for (chr::sys_days date = kDatesFrom; date <= kDatesTo; date += chr::days(1))
    alarms.shown.push_back(FiveOf(ComputeDayTimes(place, date.time_since_epoch().count(), designators).value()));
  PlaceTimes placeTimes;
  const TimesOfDay timesOf = [&placeTimes, &place](std::int64_t day) -> const AdhanTimes& {
    return placeTimes.Of(place, day);
  };
  for (auto& left : alarms.minutesLeft) left.assign(Midnight(kRunEnd + chr::days(1)), -1);
  const std::int64_t runStart = kRunStart.time_since_epoch().count() * kDay;
  AlarmWatch watch;
  for (chr::sys_days date = kRunStart; date <= kRunEnd; date += chr::days(1)) {
    const std::int64_t day = date.time_since_epoch().count();
    const int midnight = Midnight(date);
    for (int m = 0; m < kDay; ++m) {
      // The clock looked at once a minute, half way through it.
      for (const Alarm& alarm : watch.Look((runStart + midnight + m) * 60.0 + 30, timesOf, true)) {
        auto& moments = alarm.kind == AlarmKind::Adhan          ? alarms.adhans
                        : alarm.kind == AlarmKind::EarlyWarning ? alarms.earlyWarnings
                                                                : alarms.iqamas;
        moments[alarm.prayer].push_back(static_cast<int>(alarm.minute - runStart));
      }
      const PrayerMinutes night = NightTimes(m, timesOf(day));
      for (int p = 0; p < kPrayerCount; ++p) {
        const std::wstring left = CountdownToPrayer(m, night[p]);
        if (!left.empty()) alarms.minutesLeft[p][midnight + m] = MinutesOf(left);
      }
    }
  }
  return alarms;
}

// A prayer of one date as the reference has it.
struct Occurrence {
  double moment;
  chr::sys_days date;
};

std::array<std::vector<Occurrence>, kPrayerCount> Reference(const Place& place) {
  std::array<std::vector<Occurrence>, kPrayerCount> occurrences;
  for (chr::sys_days date = kDatesFrom; date <= kDatesTo; date += chr::days(1)) {
    const chr::year_month_day ymd(date);
    const reference::Times t = reference::NoaaPrayerTimes(
        static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day())), place.latitude, place.longitude, place.zone, kFajrAngle,
        kIshaAngle);
    const std::optional<double> hours[] = {t.fajr, t.dhuhr, t.asr, t.maghrib, t.isha};
    for (int p = 0; p < kPrayerCount; ++p)
      if (hours[p]) occurrences[p].push_back({Midnight(date) + *hours[p] * 60, date});
  }
  return occurrences;
}

// The moments from..to of moments, each moved by shift.
std::vector<int> Between(const std::vector<int>& moments, int from, int to, int shift = 0) {
  std::vector<int> kept;
  for (int m : moments)
    if (m + shift >= from && m + shift < to) kept.push_back(m + shift);
  return kept;
}

std::string FirstDifference(const std::vector<int>& got, const std::vector<int>& wanted) {
  const auto [g, w] = std::ranges::mismatch(got, wanted);
  if (g == got.end() && w == wanted.end()) return {};
  return (g == got.end() ? std::string("nothing") : MomentText(*g)) + " where it is " +
         (w == wanted.end() ? std::string("none") : MomentText(*w));
}

// How one prayer's adhans over the year meet the reference's prayers.
struct Measure {
  int prayers = 0, missed = 0, extra = 0;
  // Missed or extra on the first or last day of a polar season: there the sun skims the prayer's altitude, and
  // the two computations' sun (a hundredth of a degree apart) may put the season's edge a day apart.
  int atSeasonsEdge = 0;
  double worst = 0;
  std::string worstAt;
  std::vector<std::string> faults;
  // Each adhan the reference has, with the date of its prayer.
  std::vector<std::pair<int, chr::sys_days>> sounded;
};

Measure MeasureAgainst(const std::vector<int>& adhans, const std::vector<Occurrence>& reference, int prayer,
                       const Alarms& alarms) {
  const int from = Midnight(kFirst), to = Midnight(kLast + chr::days(1));
  std::set<chr::sys_days> dates;
  for (const Occurrence& o : reference) dates.insert(o.date);
  const auto atSeasonsEdge = [&dates](chr::sys_days date) {
    return dates.contains(date - chr::days(1)) != dates.contains(date + chr::days(1)) ||
           dates.contains(date) != dates.contains(date + chr::days(1));
  };
  Measure measure;
  std::vector<bool> used(adhans.size());
  // Each reference prayer takes the adhan nearest it within the tolerance; an adhan serves one prayer only.
  for (const Occurrence& o : reference) {
    const bool counted = o.date >= kFirst && o.date <= kLast;
    measure.prayers += counted;
    auto nearest = adhans.end();
    const auto after = std::ranges::lower_bound(adhans, o.moment);
    for (auto it : {after == adhans.begin() ? adhans.end() : std::prev(after), after}) {
      if (it == adhans.end() || used[it - adhans.begin()] || std::fabs(*it - o.moment) > kToleranceMinutes) continue;
      if (nearest == adhans.end() || std::fabs(*it - o.moment) < std::fabs(*nearest - o.moment)) nearest = it;
    }
    if (nearest == adhans.end()) {
      if (!counted) continue;
      if (atSeasonsEdge(o.date)) {
        ++measure.atSeasonsEdge;
      } else {
        ++measure.missed;
        measure.faults.push_back(std::string("no ") + kNames[prayer] + " near " + MomentText(o.moment));
      }
      continue;
    }
    used[nearest - adhans.begin()] = true;
    if (!counted) continue;
    measure.sounded.emplace_back(*nearest, o.date);
    if (std::fabs(*nearest - o.moment) > measure.worst) {
      measure.worst = std::fabs(*nearest - o.moment);
      measure.worstAt = MomentText(o.moment);
    }
  }
  for (size_t i = 0; i < adhans.size(); ++i) {
    if (used[i] || adhans[i] < from || adhans[i] >= to) continue;
    // The date whose shown time it sounded at.
    const chr::sys_days day = kRunStart + chr::days(adhans[i] / kDay);
    bool edge = false;
    for (chr::sys_days date : {day - chr::days(1), day, day + chr::days(1)})
      edge = edge || (alarms.shown[IndexOf(date)][prayer] == FormatClock(adhans[i] % kDay, {}) && atSeasonsEdge(date));
    if (edge) {
      ++measure.atSeasonsEdge;
    } else {
      ++measure.extra;
      measure.faults.push_back(std::string(kNames[prayer]) + " at " + MomentText(adhans[i]) +
                               " where the reference has none");
    }
  }
  return measure;
}

class AdhanNightsTest : public testing::TestWithParam<Place> {};

TEST_P(AdhanNightsTest, EveryPrayerOf2025SoundsOnceWithinThreeMinutesOfTheReference) {
  const Place& place = GetParam();
  const Alarms alarms =
      RunClock({NumberText(place.latitude), NumberText(place.longitude), NumberText(place.zone)});
  const auto reference = Reference(place);
  const int from = Midnight(kFirst), to = Midnight(kLast + chr::days(1));
  std::set<int> acrossMidnight;
  std::string summary = place.name;
  for (int p = 0; p < kPrayerCount; ++p) {
    const std::vector<int>& adhans = alarms.adhans[p];
    const Measure measure = MeasureAgainst(adhans, reference[p], p, alarms);
    for (const std::string& fault : measure.faults) ADD_FAILURE() << place.name << ": " << fault;
    for (const auto& [adhan, date] : measure.sounded) {
      // At the time the frame showed for the prayer's date, on whichever side of midnight it falls.
      EXPECT_EQ(FormatClock(adhan % kDay, {}), alarms.shown[IndexOf(date)][p])
          << place.name << ": " << kNames[p] << " of " << MomentText(Midnight(date)) << " sounded at "
          << MomentText(adhan);
      if (adhan < Midnight(date) || adhan >= Midnight(date + chr::days(1))) acrossMidnight.insert(p);
    }
    char line[200];
    std::snprintf(line, sizeof line, "; %s %d, missed %d, extra %d, at a season's edge %d, worst %.2f min%s%s",
                  kNames[p], measure.prayers, measure.missed, measure.extra, measure.atSeasonsEdge, measure.worst,
                  measure.worstAt.empty() ? "" : " at ", measure.worstAt.c_str());
    summary += line;
    // An early warning five minutes before each adhan and an iqama reminder ten minutes after it; nothing else.
    EXPECT_EQ(FirstDifference(Between(alarms.earlyWarnings[p], from, to), Between(adhans, from, to, -5)), "")
        << place.name << ": early warning for " << kNames[p];
    EXPECT_EQ(FirstDifference(Between(alarms.iqamas[p], from, to), Between(adhans, from, to, 10)), "")
        << place.name << ": iqama reminder for " << kNames[p];
    // The countdown shows the time to the prayer's next adhan, give or take the minutes its time moves from the
    // adhan before (and one for the rounding): never to a time of another night.
    auto next = adhans.begin();
    for (int moment = from; moment < to; ++moment) {
      while (next != adhans.end() && *next < moment) ++next;
      const int left = alarms.minutesLeft[p][moment];
      if (next == adhans.begin() || next == adhans.end() || *next - moment >= kDay || left < 0) continue;
      const int moved = std::abs(*next - *std::prev(next) - kDay);
      ASSERT_LE(std::abs(left - (*next - moment)), moved + 1)
          << place.name << ": " << kNames[p] << " counted down " << left << " minutes at " << MomentText(moment)
          << ", its adhan is at " << MomentText(*next);
    }
  }
  EXPECT_EQ(acrossMidnight, place.acrossMidnight) << place.name;
  // Two prayers due in one minute both sound.
  std::vector<int> all;
  for (const auto& adhans : alarms.adhans) all.insert(all.end(), adhans.begin(), adhans.end());
  std::ranges::sort(all);
  int twice = 0;
  for (size_t i = 1; i < all.size(); ++i) twice += all[i] == all[i - 1];
  summary += "; minutes with two adhans " + std::to_string(twice);
  std::printf("%s\n", summary.c_str());
  RecordProperty("measured", summary);
}

// Coordinates of tzdata's zone.tab where the place is a zone's principal city, otherwise public gazetteer values;
// each zone the place's standard offset.
INSTANTIATE_TEST_SUITE_P(
    Places, AdhanNightsTest,
    testing::Values(
        // Sunset and Isha past midnight for weeks around the June solstice; never a polar day.
        Place{"Reykjavik", 64.15, -21.85, 0, {kMaghrib, kIsha}},
        // North of the polar circle: weeks without sunset in summer, without sunrise (nor Asr) in winter; sunset
        // past midnight on the nights next to the summer's; Asr on Dhuhr's minute where the noon sun barely rises.
        Place{"Murmansk", 68.9585, 33.0827, 3, {kMaghrib, kIsha}},
        // West of Murmansk on the clock: Fajr before midnight next to the summer's white nights, sunset before noon
        // next to the winter's dark ones.
        Place{"Tromso", 69.65, 18.96, 1, {kFajr}},
        // Isha past midnight from early December to early February.
        Place{"Ushuaia", -54.8, -68.3, -3, {kIsha}},
        // East of the date line: the local date is the UT date after for most of the day.
        Place{"Apia", -13.8333, -171.7333, 13, {}},
        Place{"Nukualofa", -21.1333, -175.2, 13, {}},
        Place{"Kiritimati", 1.8667, -157.3333, 14, {}},
        Place{"Chatham", -43.95, -176.55, 12.75, {}},
        // A quarter-hour zone and a half-hour zone west of Greenwich.
        Place{"Kathmandu", 27.7167, 85.3167, 5.75, {}},
        Place{"StJohns", 47.5667, -52.7167, -3.5, {}},
        Place{"Mecca", 21.4225, 39.8262, 3, {}},
        // West of its zone's meridian in Africa: noon past 13:00.
        Place{"Dakar", 14.6928, -17.4467, 0, {}},
        // The southern polar edge: months of polar day and night at an inhabited station on New Zealand's zone.
        Place{"McMurdo", -77.85, 166.6667, 12, {kMaghrib, kIsha}},
        // Near the equator: every time far from midnight.
        Place{"Singapore", 1.29, 103.85, 8, {}},
        // Far east of its zone's meridian at 60 degrees north: Fajr before midnight in summer.
        Place{"FarEastOfItsMeridian", 60, 30, 0, {kFajr}},
        // A clock six hours ahead of the sun: Dhuhr near 18:00, Fajr past noon in winter, sunset and Isha past
        // midnight in summer.
        Place{"SixHoursAheadOfTheSun", 64, 0, 6, {kMaghrib, kIsha}}),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

constexpr MinuteOfDay Clock(int hour, int minute) { return hour * 60 + minute; }
constexpr std::nullopt_t kNone = std::nullopt;

TEST(AlertsDue, EveningPrayersPastMidnightAreTheDateBeforesUntilTheirIqamaAndFajrTheDateAftersFromDhuhr) {
  // Reykjavik in June: Maghrib and Isha past midnight, each a minute later than the date before's.
  const PrayerMinutes today{Clock(1, 58), Clock(13, 29), Clock(18, 22), Clock(0, 5), Clock(0, 54)};
  const AdhanTimes shown{
      today, NeighbourMinutes{{Clock(1, 58), Clock(13, 29), Clock(18, 21), Clock(0, 4), Clock(0, 53)},
                              {Clock(1, 59), Clock(13, 29), Clock(18, 22), Clock(0, 6), Clock(0, 55)}}};
  const auto at = [&shown](MinuteOfDay clock) { return NightTimes(clock, shown); };
  EXPECT_EQ(at(Clock(0, 0)), (PrayerMinutes{Clock(1, 58), Clock(13, 29), Clock(18, 22), Clock(0, 4), Clock(0, 53)}));
  // Each until its iqama reminder, and until the date's own is less than 23:50 away.
  EXPECT_EQ(at(Clock(0, 15))[kMaghrib], Clock(0, 4));
  EXPECT_EQ(at(Clock(0, 16))[kMaghrib], Clock(0, 5));
  EXPECT_EQ(at(Clock(1, 4))[kIsha], Clock(0, 53));
  EXPECT_EQ(at(Clock(1, 5))[kIsha], Clock(0, 54));
  // Fajr the date after's from the date's Dhuhr on, not from noon.
  EXPECT_EQ(at(Clock(13, 28)), today);
  const PrayerMinutes fromDhuhr{Clock(1, 59), Clock(13, 29), Clock(18, 22), Clock(0, 5), Clock(0, 54)};
  EXPECT_EQ(at(Clock(13, 29)), fromDhuhr);
  EXPECT_EQ(at(Clock(23, 59)), fromDhuhr);
  // The date before's sound past midnight, the date's own the night after.
  EXPECT_EQ(AdhansDue(Clock(0, 4), at(Clock(0, 4))), std::vector<int>{kMaghrib});
  EXPECT_TRUE(AdhansDue(Clock(0, 5), at(Clock(0, 5))).empty());
  EXPECT_EQ(AdhansDue(Clock(0, 53), at(Clock(0, 53))), std::vector<int>{kIsha});
  EXPECT_TRUE(AdhansDue(Clock(0, 54), at(Clock(0, 54))).empty());
  EXPECT_EQ(AdhansDue(Clock(1, 58), at(Clock(1, 58))), std::vector<int>{kFajr});
  EXPECT_EQ(AdhansDue(Clock(13, 29), at(Clock(13, 29))), std::vector<int>{kDhuhr});
  // A late Isha stands until its iqama reminder past midnight; a sunset soon after a Dhuhr before noon (near the
  // polar night) is the date's own.
  const AdhanTimes winter{{Clock(6, 50), Clock(11, 40), Clock(11, 45), Clock(11, 52), Clock(23, 56)},
                          NeighbourMinutes{{Clock(6, 49), Clock(11, 40), Clock(11, 46), Clock(11, 58), Clock(23, 55)},
                                           {Clock(6, 51), Clock(11, 40), Clock(11, 44), Clock(11, 46), Clock(23, 57)}}};
  EXPECT_EQ(NightTimes(Clock(0, 6), winter)[kIsha], Clock(23, 55));
  EXPECT_EQ(NightTimes(Clock(0, 7), winter)[kIsha], Clock(23, 56));
  EXPECT_EQ(NightTimes(Clock(0, 0), winter)[kMaghrib], Clock(11, 52));
  EXPECT_EQ(AdhansDue(Clock(11, 52), NightTimes(Clock(11, 52), winter)), std::vector<int>{kMaghrib});
  // The first sunset after a polar day: none stands until the date's own is less than 23:50 away, so no iqama
  // reminder comes a day early.
  const AdhanTimes firstNight{{Clock(1, 16), Clock(13, 7), Clock(17, 9), Clock(23, 54), Clock(0, 30)},
                              NeighbourMinutes{{kNone, Clock(13, 7), Clock(17, 13), kNone, kNone},
                                               {Clock(1, 28), Clock(13, 7), Clock(17, 6), Clock(23, 35), Clock(0, 23)}}};
  EXPECT_FALSE(NightTimes(Clock(0, 4), firstNight)[kMaghrib]);
  EXPECT_EQ(NightTimes(Clock(0, 5), firstNight)[kMaghrib], Clock(23, 54));
  EXPECT_TRUE(AdhansDue(Clock(0, 30), NightTimes(Clock(0, 30), firstNight)).empty());
  // Without the place the neighbours are unknown, and the date's own times stand.
  EXPECT_EQ(NightTimes(Clock(0, 0), {today, std::nullopt}), today);
}

}  // namespace
}  // namespace prayer
