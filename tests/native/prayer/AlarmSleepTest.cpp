// A sleep (both clocks jump) begun while an alarm is under way, or while a window waits its turn, drops what of it
// would come more than 120 s after its minute, and only that.
#include "AlarmScheduleSimulation.h"

#include <gtest/gtest.h>

namespace prayer {
namespace {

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
