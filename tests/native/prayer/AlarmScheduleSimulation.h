#pragma once
// The alarms' schedule run as the program's one timer takes it, for the schedule's tests: the local clock and the
// steady clock run together from a start; the timer ticks every 100 ms, each tick late at random; each tick looks at
// the clock for the alarms come due (AlarmWatch), adds them to the schedule and takes the entries due; clock steps
// and sleeps on the way.
#include "prayer/AlarmSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <ostream>
#include <random>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "prayer/DayTimes.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"

namespace prayer {

constexpr int kFajr = 0, kDhuhr = 1, kAsr = 2, kIsha = 4;
constexpr double kTick = 0.1;
constexpr double kPostBound = 3;
const double kLateness[] = {0.005, 0.02, 0.5};
constexpr unsigned kSeeds = 3;

// Local seconds of 1 June 2012 at h:m:s.
inline double At(int hour, int minute, double second = 0, int year = 2012, int month = 6, int day = 1) {
  return LocalSeconds({year, month, day, hour, minute}) + second;
}

struct Expected {
  AlarmKind kind;
  int prayer;
  int hour, minute;
};

struct Jump {
  double at;  // local seconds, as the clock showed before the jump
  double by;  // seconds, back when negative
  bool asleep = false;  // the steady clock jumps with the local clock: a sleep, not a time sync
};

struct ScheduleCase {
  const char* name;
  TimesOfDay times;
  double from, to;  // local seconds
  std::vector<Expected> expected;  // on the start's date
  std::vector<Jump> jumps = {};
  friend void PrintTo(const ScheduleCase& c, std::ostream* out) { *out << c.name; }
};

// What the windows did, by the steady clock and the local clock when they did it.
struct Step {
  char what;  // 'o' opened, 'p' posted, 'r' re-armed
  Alarm alarm;
  double steady, local;
};

struct Run {
  std::vector<Step> steps;
  std::size_t mostDueTogether = 0;
  // Each alarm come due, the local clock then, and how many steps had been taken before it.
  struct Due {
    Alarm alarm;
    double local;
    std::size_t stepsBefore;
  };
  std::vector<Due> due;
};

// The order-th permutation of the alarms due together, in the order of std::next_permutation.
inline void Permute(std::vector<Alarm>& due, int order) {
  std::vector<std::size_t> index(due.size());
  std::iota(index.begin(), index.end(), 0);
  for (int k = 0; k < order; ++k)
    if (!std::next_permutation(index.begin(), index.end())) std::iota(index.begin(), index.end(), 0);
  std::vector<Alarm> permuted;
  for (std::size_t i : index) permuted.push_back(due[i]);
  due = permuted;
}

inline Run Simulate(const ScheduleCase& c, int order, double lateness, unsigned seed) {
  Run run;
  double steady = 0, shift = 0;
  const auto local = [&] { return c.from + steady + shift; };
  const auto note = [&](char what) {
    return [&run, &steady, local, what](const Alarm& alarm) { run.steps.push_back({what, alarm, steady, local()}); };
  };
  AlarmSchedule schedule({.open = note('o'), .post = note('p'), .rearm = note('r')});
  AlarmWatch watch;
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> late(0, lateness);
  std::size_t jump = 0;
  for (; local() < c.to; steady += kTick + late(random)) {
    for (; jump < c.jumps.size() && local() >= c.jumps[jump].at; ++jump)
      (c.jumps[jump].asleep ? steady : shift) += c.jumps[jump].by;
    std::vector<Alarm> due = watch.Look(local(), c.times, true);
    run.mostDueTogether = std::max(run.mostDueTogether, due.size());
    Permute(due, order);
    for (const Alarm& alarm : due) {
      run.due.push_back({alarm, local(), run.steps.size()});
      schedule.Add(alarm, true, steady, local());
    }
    schedule.TakeDue(steady, local());
  }
  return run;
}

inline std::string Describe(const Alarm& alarm) {
  const char* kinds[] = {"adhan", "early warning", "iqama"};
  const char* prayers[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
  const LocalDateTime date = DateOfDay(alarm.minute / 1440);
  return std::string(kinds[static_cast<int>(alarm.kind)]) + " of " + prayers[alarm.prayer] + " at " +
         std::to_string(date.day) + "/" + std::to_string(alarm.minute % 1440 / 60) + ":" +
         std::to_string(alarm.minute % 60);
}

inline std::vector<Alarm> ExpectedAlarms(const ScheduleCase& c) {
  const LocalDateTime start = DateOfDay(static_cast<std::int64_t>(c.from / 86400));
  std::vector<Alarm> alarms;
  for (const Expected& e : c.expected)
    alarms.push_back({e.kind, e.prayer,
                      static_cast<std::int64_t>(At(e.hour, e.minute, 0, start.year, start.month, start.day) / 60)});
  return alarms;
}

// Each expected alarm opens its window, is posted and re-armed once, and nothing else happens; each window shows one
// alarm at a time and is re-armed 61 s after it opened (an announced adhan's 63 s). Posts come within the bound of
// their minute, when the clock ran on.
inline void ExpectEachAlarmOnce(const ScheduleCase& c, const Run& run, bool onTime) {
  const std::vector<Alarm> expected = ExpectedAlarms(c);
  std::map<AlarmKind, std::string> shown;  // the alarm each window shows, by the window's kind
  std::map<std::string, std::vector<Step>> byAlarm;
  for (const Step& step : run.steps) {
    const std::string alarm = Describe(step.alarm);
    byAlarm[alarm].push_back(step);
    std::string& window = shown[step.alarm.kind == AlarmKind::Adhan ? AlarmKind::Adhan : AlarmKind::Iqama];
    if (step.what == 'o') {
      EXPECT_EQ(window, "") << alarm << " opened its window over " << window;
      window = alarm;
    }
    if (step.what == 'r') window.clear();
  }
  for (const Alarm& alarm : expected) {
    const std::string name = Describe(alarm);
    const std::vector<Step>& steps = byAlarm[name];
    ASSERT_EQ(steps.size(), 3u) << name << " did not open, post and re-arm once each";
    std::map<char, const Step*> step;
    for (const Step& s : steps) step[s.what] = &s;
    ASSERT_EQ(step.size(), 3u) << name;
    const double rearm = kRearmSeconds + (alarm.kind == AlarmKind::Adhan ? kAnnounceSeconds : 0);
    EXPECT_GE(step['r']->steady - step['o']->steady, rearm) << name;
    EXPECT_LT(step['r']->steady - step['o']->steady, rearm + 1) << name;
    const double afterItsMinute = step['p']->local - alarm.minute * 60.0;
    EXPECT_LE(afterItsMinute, kCatchUpSeconds) << name;
    if (!onTime) continue;
    EXPECT_GE(afterItsMinute, alarm.kind == AlarmKind::Adhan ? kAnnounceSeconds : 0) << name;
    EXPECT_LE(afterItsMinute, kPostBound) << name;
  }
  for (const auto& [name, steps] : byAlarm)
    EXPECT_TRUE(std::ranges::any_of(expected, [&name](const Alarm& a) { return Describe(a) == name; }))
        << name << " came, and should not have";
}

inline std::vector<std::string> StepNames(const Run& run) {
  std::vector<std::string> names;
  for (const Step& step : run.steps) names.push_back(step.what + std::string(" ") + Describe(step.alarm));
  return names;
}

// Every order of the alarms due together, with the timer's ticks late at random.
inline void RunEveryOrder(const ScheduleCase& c, bool onTime) {
  const Run first = Simulate(c, 0, kLateness[0], 0);
  int orders = 1;
  for (std::size_t n = 2; n <= first.mostDueTogether; ++n) orders *= static_cast<int>(n);
  for (int order = 0; order < orders; ++order)
    for (double lateness : kLateness)
      for (unsigned seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE("order " + std::to_string(order) + ", ticks up to " + std::to_string(lateness) +
                     " s late, seed " + std::to_string(seed));
        const Run run = Simulate(c, order, lateness, seed);
        ExpectEachAlarmOnce(c, run, onTime);
        EXPECT_EQ(StepNames(run), StepNames(first));
        if (testing::Test::HasFailure()) return;
      }
}

// A time of day, or none.
constexpr MinuteOfDay Clock(int hour, int minute) { return hour * 60 + minute; }
constexpr std::nullopt_t kNone = std::nullopt;

inline TimesOfDay Written(PrayerMinutes times) {
  return [written = AdhanTimes{times, std::nullopt}](std::int64_t) -> const AdhanTimes& { return written; };
}

// The times of the place's dates as the alarms take them.
inline TimesOfDay Place(PlaceTexts place) {
  return [place, times = std::make_shared<PlaceTimes>()](std::int64_t day) -> const AdhanTimes& {
    return times->Of(place, day);
  };
}

constexpr AlarmKind kAdhan = AlarmKind::Adhan, kEarly = AlarmKind::EarlyWarning, kIqama = AlarmKind::Iqama;

const TimesOfDay kDhuhrWithAsrsEarlyWarning = Written({kNone, Clock(12, 19), Clock(12, 24), kNone, kNone});
const std::vector<Expected> kDhuhrWithAsrsEarlyWarningAlarms = {
    {kAdhan, kDhuhr, 12, 19}, {kEarly, kAsr, 12, 19}, {kAdhan, kAsr, 12, 24}};

}  // namespace prayer
