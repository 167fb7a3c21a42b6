// The alarms' schedule as the program's one timer takes it. The local clock and the steady clock run together from a
// start; the timer ticks every 100 ms, each tick late at random; each tick looks at the clock for the alarms come due
// (AlarmWatch), adds them to the schedule and takes the entries due. The alarms that come due together are added in
// every order. Every adhan is announced 2 to 3 s after its minute began and every reminder posted within 3 s of it,
// each once and in the same order whatever the order they were added in; each window shows one alarm at a time and
// is re-armed 61 s after it opened (an announced adhan 63 s). A clock set back shows nothing again; one that jumps
// over an alarm's minute still sounds it once when it lands at most 120 s after the minute began, and after a larger
// jump the alarms skipped do not come. A sleep (both clocks jump) begun while an alarm is under way drops what of it
// would come more than 120 s after its minute.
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
namespace {

constexpr int kFajr = 0, kDhuhr = 1, kAsr = 2, kIsha = 4;
constexpr double kTick = 0.1;
constexpr double kPostBound = 3;
const double kLateness[] = {0.005, 0.02, 0.5};
constexpr unsigned kSeeds = 3;

// Local seconds of 1 June 2012 at h:m:s.
double At(int hour, int minute, double second = 0, int year = 2012, int month = 6, int day = 1) {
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
void Permute(std::vector<Alarm>& due, int order) {
  std::vector<std::size_t> index(due.size());
  std::iota(index.begin(), index.end(), 0);
  for (int k = 0; k < order; ++k)
    if (!std::next_permutation(index.begin(), index.end())) std::iota(index.begin(), index.end(), 0);
  std::vector<Alarm> permuted;
  for (std::size_t i : index) permuted.push_back(due[i]);
  due = permuted;
}

Run Simulate(const ScheduleCase& c, int order, double lateness, unsigned seed) {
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

std::string Describe(const Alarm& alarm) {
  const char* kinds[] = {"adhan", "early warning", "iqama"};
  const char* prayers[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
  const LocalDateTime date = DateOfDay(alarm.minute / 1440);
  return std::string(kinds[static_cast<int>(alarm.kind)]) + " of " + prayers[alarm.prayer] + " at " +
         std::to_string(date.day) + "/" + std::to_string(alarm.minute % 1440 / 60) + ":" +
         std::to_string(alarm.minute % 60);
}

std::vector<Alarm> ExpectedAlarms(const ScheduleCase& c) {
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
void ExpectEachAlarmOnce(const ScheduleCase& c, const Run& run, bool onTime) {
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

std::vector<std::string> StepNames(const Run& run) {
  std::vector<std::string> names;
  for (const Step& step : run.steps) names.push_back(step.what + std::string(" ") + Describe(step.alarm));
  return names;
}

// Every order of the alarms due together, with the timer's ticks late at random.
void RunEveryOrder(const ScheduleCase& c, bool onTime) {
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

TimesOfDay Written(PrayerMinutes times) {
  return [written = AdhanTimes{times, std::nullopt}](std::int64_t) -> const AdhanTimes& { return written; };
}

// The times of the place's dates as the alarms take them.
TimesOfDay Place(PlaceTexts place) {
  return [place, times = std::make_shared<PlaceTimes>()](std::int64_t day) -> const AdhanTimes& {
    return times->Of(place, day);
  };
}

constexpr AlarmKind kAdhan = AlarmKind::Adhan, kEarly = AlarmKind::EarlyWarning, kIqama = AlarmKind::Iqama;

const TimesOfDay kDhuhrWithAsrsEarlyWarning = Written({kNone, Clock(12, 19), Clock(12, 24), kNone, kNone});
const std::vector<Expected> kDhuhrWithAsrsEarlyWarningAlarms = {
    {kAdhan, kDhuhr, 12, 19}, {kEarly, kAsr, 12, 19}, {kAdhan, kAsr, 12, 24}};

class AlarmScheduleTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(AlarmScheduleTest, EachAlarmPostedWithinThreeSecondsOfItsMinuteOnce) { RunEveryOrder(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(
    Days, AlarmScheduleTest,
    testing::Values(
        ScheduleCase{"DhuhrWithAsrsEarlyWarning", kDhuhrWithAsrsEarlyWarning, At(12, 18, 30), At(12, 26),
                     kDhuhrWithAsrsEarlyWarningAlarms},
        ScheduleCase{"AdhanEarlyWarningAndIqamaInOneMinute",
                     Written({Clock(12, 9), Clock(12, 19), Clock(12, 24), kNone, kNone}),
                     At(12, 18, 30),
                     At(12, 26),
                     {{kIqama, kFajr, 12, 19}, {kAdhan, kDhuhr, 12, 19}, {kEarly, kAsr, 12, 19}, {kAdhan, kAsr, 12, 24}}},
        ScheduleCase{"TwoAdhansInOneMinute",
                     Written({kNone, Clock(12, 35), Clock(12, 35), kNone, kNone}),
                     At(12, 29, 30),
                     At(12, 38),
                     {{kEarly, kDhuhr, 12, 30}, {kEarly, kAsr, 12, 30}, {kAdhan, kDhuhr, 12, 35}, {kAdhan, kAsr, 12, 35}}},
        // Dhuhr 11:56, Asr 12:01: Asr's early warning in Dhuhr's minute.
        ScheduleCase{"Tromso20250121",
                     Place({L"69.65", L"18.96", L"1"}),
                     At(11, 50, 0, 2025, 1, 21),
                     At(12, 13, 30, 2025, 1, 21),
                     {{kEarly, kDhuhr, 11, 51},
                      {kAdhan, kDhuhr, 11, 56},
                      {kEarly, kAsr, 11, 56},
                      {kAdhan, kAsr, 12, 1},
                      {kIqama, kDhuhr, 12, 6},
                      {kIqama, kAsr, 12, 11}}},
        ScheduleCase{"ThreePrayersWithinFifteenMinutes",
                     Written({Clock(12, 10), Clock(12, 19), Clock(12, 24), kNone, kNone}),
                     At(12, 4, 30),
                     At(12, 36),
                     {{kEarly, kFajr, 12, 5},
                      {kAdhan, kFajr, 12, 10},
                      {kEarly, kDhuhr, 12, 14},
                      {kAdhan, kDhuhr, 12, 19},
                      {kEarly, kAsr, 12, 19},
                      {kIqama, kFajr, 12, 20},
                      {kAdhan, kAsr, 12, 24},
                      {kIqama, kDhuhr, 12, 29},
                      {kIqama, kAsr, 12, 34}}}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

class SteppedClockTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(SteppedClockTest, EachAlarmOnceAJumpAllows) { RunEveryOrder(GetParam(), false); }

ScheduleCase Stepped(const char* name, std::vector<Jump> jumps, std::vector<Expected> expected) {
  return {name, kDhuhrWithAsrsEarlyWarning, At(12, 18, 30), At(12, 31), std::move(expected), std::move(jumps)};
}

// The reminder's window is re-armed about 12:20:01, the adhan's about 12:20:03; Dhuhr's iqama comes at 12:29.
const std::vector<Expected> kUntil1230 = {
    {kAdhan, kDhuhr, 12, 19}, {kEarly, kAsr, 12, 19}, {kAdhan, kAsr, 12, 24}, {kIqama, kDhuhr, 12, 29}};
// A jump that lands more than 120 s after 12:19 began skips its alarms.
const std::vector<Expected> kAfter1219 = {{kAdhan, kAsr, 12, 24}, {kIqama, kDhuhr, 12, 29}};

INSTANTIATE_TEST_SUITE_P(
    Jumps, SteppedClockTest,
    testing::Values(Stepped("BackTwoSecondsInTheMinute", {{At(12, 19, 1), -2}}, kUntil1230),
                    Stepped("BackFourSecondsInTheMinute", {{At(12, 19, 1), -4}}, kUntil1230),
                    Stepped("BackTwoSecondsAfterTheReminderIsReArmed", {{At(12, 20, 1.5), -2}}, kUntil1230),
                    Stepped("BackFourSecondsAfterTheAdhanIsReArmed", {{At(12, 20, 3.5), -4}}, kUntil1230),
                    Stepped("BackFourMinutes", {{At(12, 22), -240}}, kUntil1230),
                    Stepped("ForwardThreeSecondsIntoTheMinute", {{At(12, 18, 58.5), 3}}, kUntil1230),
                    Stepped("ForwardOverTheWholeMinute", {{At(12, 18, 58), 70}}, kUntil1230),
                    Stepped("ForwardAMinuteAndAHalf", {{At(12, 18, 58), 90}}, kUntil1230),
                    Stepped("ForwardTwoMinutesAndAHalf", {{At(12, 18, 58), 150}}, kAfter1219),
                    Stepped("ForwardThreeMinutes", {{At(12, 18, 58), 180}}, kAfter1219),
                    Stepped("ForwardTenMinutes", {{At(12, 18, 58), 600}}, {{kIqama, kDhuhr, 12, 29}})),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

// A sleep that begins at `at` and lasts `seconds`, in a run of `c`'s times; what `alarm` did in it, by step.
struct Slept {
  const char* name;
  double seconds;
  bool posted;  // whether the alarm under way at the sleep is posted on waking
  friend void PrintTo(const Slept& s, std::ostream* out) { *out << s.name; }
};

// Every order and lateness of the ticks: each run's steps of the alarm, and no post later than the catch-up.
void ExpectAfterSleep(const ScheduleCase& c, const Alarm& alarm, std::map<char, int> steps) {
  for (int order = 0; order < 2; ++order)
    for (double lateness : kLateness)
      for (unsigned seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE("order " + std::to_string(order) + ", ticks up to " + std::to_string(lateness) +
                     " s late, seed " + std::to_string(seed));
        std::map<char, int> done;
        for (const Step& step : Simulate(c, order, lateness, seed).steps) {
          if (step.alarm == alarm) ++done[step.what];
          if (step.what == 'p') {
            EXPECT_LE(step.local - step.alarm.minute * 60.0, kCatchUpSeconds) << Describe(step.alarm);
          }
        }
        EXPECT_EQ(done, steps) << Describe(alarm);
        if (testing::Test::HasFailure()) return;
      }
}

class SleepInsideAnAlarmTest : public testing::TestWithParam<Slept> {};

// Dhuhr's adhan window opens at 12:19:00 and is announced at 12:19:02; the sleep begins between the two.
TEST_P(SleepInsideAnAlarmTest, TheAnnouncementComesOnWakingOnlyWithinTheCatchUp) {
  const Slept& s = GetParam();
  const ScheduleCase c{s.name, kDhuhrWithAsrsEarlyWarning, At(12, 18, 30), At(12, 31), {},
                       {{At(12, 19, 1), s.seconds, true}}};
  const std::map<char, int> posted{{'o', 1}, {'p', 1}, {'r', 1}}, notPosted{{'o', 1}, {'r', 1}};
  ExpectAfterSleep(c, {kAdhan, kDhuhr, static_cast<std::int64_t>(At(12, 19) / 60)}, s.posted ? posted : notPosted);
}

INSTANTIATE_TEST_SUITE_P(Sleeps, SleepInsideAnAlarmTest,
                         testing::Values(Slept{"AMinuteAndAHalf", 90, true}, Slept{"ThreeMinutes", 180, false},
                                         Slept{"TenMinutes", 600, false}, Slept{"AnHour", 3600, false}),
                         [](const testing::TestParamInfo<Slept>& info) { return std::string(info.param.name); });

class SleepWhileAWindowWaitsTest : public testing::TestWithParam<Slept> {};

// Dhuhr and Asr at 12:35, both announced at 12:35:02; Asr's adhan window waits for Dhuhr's, re-armed at 12:36:03.
// The sleep begins at 12:35:30.
TEST_P(SleepWhileAWindowWaitsTest, ItsTurnComesOnWakingOnlyWithinTheCatchUp) {
  const Slept& s = GetParam();
  const ScheduleCase c{s.name, Written({kNone, Clock(12, 35), Clock(12, 35), kNone, kNone}), At(12, 34, 30),
                       At(12, 45), {}, {{At(12, 35, 30), s.seconds, true}}};
  ExpectAfterSleep(c, {kAdhan, kAsr, static_cast<std::int64_t>(At(12, 35) / 60)},
                   s.posted ? std::map<char, int>{{'o', 1}, {'p', 1}, {'r', 1}} : std::map<char, int>{{'p', 1}});
}

INSTANTIATE_TEST_SUITE_P(Sleeps, SleepWhileAWindowWaitsTest,
                         testing::Values(Slept{"AMinute", 60, true}, Slept{"ThreeMinutes", 180, false}),
                         [](const testing::TestParamInfo<Slept>& info) { return std::string(info.param.name); });

// A jump of the clock while an adhan window is open lands in the catch-up of the next adhan, whose window waits for
// the open one's re-arm.
struct Landing {
  const char* name;
  ScheduleCase run;
  Alarm alarm;  // the adhan landed on
  friend void PrintTo(const Landing& l, std::ostream* out) { *out << l.name; }
};

class JumpOntoAnAlarmTest : public testing::TestWithParam<Landing> {};

TEST_P(JumpOntoAnAlarmTest, TheAlarmLandedOnHasItsWindowInItsTurn) {
  ExpectAfterSleep(GetParam().run, GetParam().alarm, {{'o', 1}, {'p', 1}, {'r', 1}});
}

// Mecca on 15 January 2025: Maghrib at 17:59, Isha at 19:15; a sleep from 17:59:30 to 19:15:30, which a steady clock
// may count or not (then only the local clock jumps).
Landing MeccaSleep(const char* name, bool steadyCounts) {
  return {name,
          {name, Place({L"21.4225", L"39.8262", L"3"}), At(17, 58, 30, 2025, 1, 15), At(19, 20, 0, 2025, 1, 15), {},
           {{At(17, 59, 30, 2025, 1, 15), 76 * 60, steadyCounts}}},
          {kAdhan, kIsha, static_cast<std::int64_t>(At(19, 15, 0, 2025, 1, 15) / 60)}};
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, JumpOntoAnAlarmTest,
    testing::Values(MeccaSleep("ASleepTheSteadyClockCounts", true),
                    MeccaSleep("ASleepTheSteadyClockDoesNotCount", false),
                    // Dhuhr's window open at 12:19, the clock set on five minutes at 12:19:30: Asr is at 12:24.
                    Landing{"AClockStepOfFiveMinutes",
                            {"AClockStepOfFiveMinutes", kDhuhrWithAsrsEarlyWarning, At(12, 18, 30), At(12, 31), {},
                             {{At(12, 19, 30), 300}}},
                            {kAdhan, kAsr, static_cast<std::int64_t>(At(12, 24) / 60)}}),
    [](const testing::TestParamInfo<Landing>& info) { return std::string(info.param.name); });

// Dhuhr's adhan window opens at 12:19; the clock jumps while it is open, by a step of 121 to 600 s or by a sleep of
// an hour that the steady clock counts or not, and lands within 130 s of the start of Asr's minute. Asr's window
// opens in its turn (when Dhuhr's is re-armed, or at once when that came first) exactly when that turn comes at most
// the catch-up after its own minute began.
TEST(AlarmSchedule, AJumpDropsNoWindowWhoseOwnAlarmIsFreshAtItsTurn) {
  struct Kind {
    const char* name;
    double least, most;
    bool asleep;
  };
  const Kind kinds[] = {{"step", 121, 600, false}, {"sleep", 3600, 3600, true}, {"sleep the steady clock misses",
                                                                                3600, 3600, false}};
  std::mt19937 random(2025);
  for (const Kind& kind : kinds) {
    int fresh = 0, dropped = 0;
    for (int i = 0; i < 300; ++i) {
      const double at = At(12, 19, std::uniform_real_distribution<double>(0.5, 62)(random));
      const double lands = at + std::uniform_real_distribution<double>(kind.least, kind.most)(random);
      // Never before 12:20, so that Asr comes due after Dhuhr.
      const double before = std::uniform_real_distribution<double>(0, std::min(130.0, lands - At(12, 20)))(random);
      const auto asr = static_cast<MinuteOfDay>(std::floor((lands - before - At(0, 0)) / 60));
      const ScheduleCase c{kind.name, Written({kNone, Clock(12, 19), asr, kNone, kNone}), At(12, 18, 55),
                           lands + 130, {}, {{at, lands - at, kind.asleep}}};
      const prayer::Run run = Simulate(c, 0, kLateness[1], static_cast<unsigned>(i));
      const auto due = std::ranges::find_if(run.due, [](const prayer::Run::Due& d) { return d.alarm.prayer == kAsr; });
      if (due == run.due.end() || due->alarm.kind != kAdhan) continue;
      // Its turn: Dhuhr's re-arm, when Dhuhr's window was still open as Asr came due.
      double turn = due->local;
      const auto taken = run.steps.begin() + static_cast<std::ptrdiff_t>(due->stepsBefore);
      const bool waited = std::none_of(run.steps.begin(), taken, [](const Step& s) { return s.what == 'r'; });
      const auto rearm = std::find_if(taken, run.steps.end(), [](const Step& s) { return s.what == 'r'; });
      if (waited && rearm != run.steps.end()) turn = rearm->local;
      const bool opened = std::ranges::any_of(
          run.steps, [&due](const Step& s) { return s.what == 'o' && s.alarm == due->alarm; });
      const bool isFresh = turn - due->alarm.minute * 60.0 <= kCatchUpSeconds;
      fresh += isFresh;
      dropped += isFresh && !opened;
      EXPECT_EQ(opened, isFresh) << kind.name << " from " << at - At(12, 19) << " s into 12:19 to "
                                 << lands - At(12, 19) << " s past it; Asr's turn " << turn - due->alarm.minute * 60.0
                                 << " s after its minute began";
      if (testing::Test::HasFailure()) break;
    }
    std::printf("%s: %d landings with Asr's turn within the catch-up of its minute, %d of them dropped\n", kind.name,
                fresh, dropped);
  }
}

TEST(AlarmWatch, APassedAlarmComesWhenTheLookIsAtMost120SecondsAfterItsMinuteBegan) {
  const struct {
    double after;  // seconds after 12:19:00
    bool comes;
  } cases[] = {{61, true}, {119.9, true}, {120, true}, {120.1, false}, {150, false}, {179.9, false}};
  for (const auto& c : cases) {
    AlarmWatch watch;
    EXPECT_TRUE(watch.Look(At(12, 18, 59.9), kDhuhrWithAsrsEarlyWarning, false).empty());
    EXPECT_EQ(watch.Look(At(12, 19, c.after), kDhuhrWithAsrsEarlyWarning, false).size(), c.comes ? 1u : 0u)
        << c.after << " s after its minute began";
  }
}

TEST(AlarmSchedule, AnAdhanNotPostedIsReArmedAfterItsMinute) {
  std::vector<std::string> steps;
  const auto note = [&steps](const char* what) { return [&steps, what](const Alarm&) { steps.push_back(what); }; };
  AlarmSchedule schedule({.open = note("open"), .post = note("post"), .rearm = note("rearm")});
  schedule.Add({kAdhan, kDhuhr, 0}, false, 100, 0.5);
  schedule.TakeDue(100, 0.5);
  schedule.TakeDue(160.9, 61.4);
  EXPECT_EQ(steps, std::vector<std::string>{"open"});
  schedule.TakeDue(161, 61.5);
  EXPECT_EQ(steps, (std::vector<std::string>{"open", "rearm"}));
}

TEST(AlarmSchedule, AWindowThatFailsStillGivesTheNextAlarmItsTurn) {
  std::vector<int> opened, rearmed;
  bool fail = true;
  AlarmSchedule schedule({.open =
                              [&](const Alarm& alarm) {
                                opened.push_back(alarm.prayer);
                                if (std::exchange(fail, false)) throw std::runtime_error("no window");
                              },
                          .post = [](const Alarm&) {},
                          .rearm =
                              [&](const Alarm& alarm) {
                                rearmed.push_back(alarm.prayer);
                                if (alarm.prayer == kAsr) throw std::runtime_error("no timer");
                              }});
  schedule.Add({kAdhan, kDhuhr, 0}, false, 0, 0);
  schedule.Add({kAdhan, kAsr, 0}, false, 0, 0);
  schedule.Add({kAdhan, 3, 0}, false, 0, 0);
  EXPECT_THROW(schedule.TakeDue(0, 0), std::runtime_error);
  schedule.TakeDue(0, 0);
  EXPECT_EQ(opened, std::vector<int>{kDhuhr});
  schedule.TakeDue(61, 61);
  EXPECT_EQ(opened, (std::vector<int>{kDhuhr, kAsr}));
  // Its minute began 122 s ago, but the window freed it on time.
  EXPECT_THROW(schedule.TakeDue(122, 122), std::runtime_error);
  EXPECT_EQ(opened, (std::vector<int>{kDhuhr, kAsr, 3}));
  schedule.TakeDue(183, 183);
  EXPECT_EQ(rearmed, (std::vector<int>{kDhuhr, kAsr, 3}));
}

}  // namespace
}  // namespace prayer
