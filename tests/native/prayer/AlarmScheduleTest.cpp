// The alarms' schedule as the program's one timer takes it. The local clock and the steady clock run together from a
// start; the timer ticks every 100 ms, each tick late at random; each tick looks at the clock for the alarms come due
// (AlarmWatch), adds them to the schedule and takes the entries due. The alarms that come due together are added in
// every order. Every adhan is announced 2 to 3 s after its minute began and every reminder posted within 3 s of it,
// each once and in the same order whatever the order they were added in; each window shows one alarm at a time and
// is re-armed 61 s after it opened (an announced adhan 63 s). A clock set back shows nothing again; one that jumps
// over an alarm's minute still sounds it once when it lands at most 120 s after the minute began, and after a larger
// jump the alarms skipped do not come.
#include "AlarmScheduleSimulation.h"

#include <gtest/gtest.h>

namespace prayer {
namespace {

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

}  // namespace
}  // namespace prayer
