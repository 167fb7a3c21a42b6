// The prayer clock's tick, the recompute it runs and the countdowns.
#include "PrayerFixture.h"

#include <ostream>
#include <string>

#include "prayer/PrayerTexts.h"

namespace prayer {
namespace {

using PrayerClockTest = PrayerFixture;

TEST_F(PrayerClockTest, TheTickWritesTheDateAndClockAndTheTimesFollow) {
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 0);
  // This one call writes the date and clock and also brings the new times: no timer ticks by
  // itself in the fixture, and the recompute timer is off afterwards. The place has to be in the
  // boxes before it.
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(controls.PrayerDate.Text(), L"01/06/2012");
  EXPECT_EQ(controls.PrayerClock.Text(), L"12:00 PM");
  EXPECT_EQ(controls.FajrTime.Text(), L"04:06 AM");
  EXPECT_EQ(controls.DhuhrTime.Text(), L"12:19 PM");
  EXPECT_EQ(controls.AsrTime.Text(), L"03:35 PM");
  EXPECT_EQ(controls.MaghribTime.Text(), L"06:59 PM");
  EXPECT_EQ(controls.IshaTime.Text(), L"08:21 PM");
  for (int i = 6; i <= 10; ++i) EXPECT_TRUE(TimerOn(i)) << i;
  EXPECT_FALSE(TimerOn(shell::kPrayerRecomputeTimer));
}

TEST_F(PrayerClockTest, AlertsOffFreezeTheClock) {
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 9, 30);
  alarms->CheckPrayerAlerts();
  controls.PrayerAlertEnabled.SetValue(0);
  // Drops the switches noted during the first tick, so that the check at the end sees just those
  // of the tick made with the alerts off.
  switched.clear();
  At(2012, 6, 1, 9, 31);
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(controls.PrayerClock.Text(), L"09:30 AM");
  EXPECT_TRUE(switched.empty());
}

TEST_F(PrayerClockTest, APlaceThatIsNoNumberLeavesTheTimes) {
  controls.FajrTime.SetText(L"04:00 AM");
  // The longitude and zone are good numbers, so the latitude alone stops the recompute. The time
  // set above differs from a computed one such as Mecca's 04:06 AM, which would show if the box
  // were rewritten.
  controls.PrayerLatitude.SetText(L"abc");
  controls.PrayerLongitude.SetText(L"39.8262");
  controls.PrayerTimeZone.SetText(L"3");
  alarms->UpdatePrayerTimes();
  EXPECT_EQ(controls.FajrTime.Text(), L"04:00 AM");
}

TEST_F(PrayerClockTest, CountdownsToEachPrayerFromTheClockAndTheDateShown) {
  // The clock's tick shows the date and the time; the countdowns count from them.
  const auto show = [this](int year, int month, int day, int hour, int minute) {
    At(year, month, day, hour, minute);
    alarms->CheckPrayerAlerts();
  };
  const auto countDown = [this] {
    // Called directly, one call for each prayer from Fajr (0) to Isha (4), since the countdown
    // timers' ticks are left to the test.
    for (int prayer = 0; prayer < 5; ++prayer) alarms->CountdownToPrayer(prayer);
  };
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  show(2012, 6, 1, 18, 54);
  // The labels do not count: the place's times of the date shown do.
  controls.MaghribTime.SetText(L"07:30 PM");
  countDown();
  EXPECT_EQ(controls.MaghribCountdown.Text(), L"00:05");
  // Dhuhr has passed, so the count runs over midnight: 5:06 left of the day and 12:19 of the next
  // make 17:25. Fajr likewise: 5:06 and 4:06 make 09:12.
  EXPECT_EQ(controls.DhuhrCountdown.Text(), L"17:25");
  EXPECT_EQ(controls.FajrCountdown.Text(), L"09:12");
  // The midnight sun: no Fajr, and its box is emptied.
  Place(kTromso);
  show(2025, 6, 15, 18, 54);
  countDown();
  // The box held 09:12 from the first count, so an empty text shows that it was cleared and not
  // merely left alone.
  EXPECT_EQ(controls.FajrCountdown.Text(), L"");
  EXPECT_EQ(controls.DhuhrCountdown.Text(), L"16:51");
}

// The start-up restores the times the last session saved, from 14 January; on 15 January Cairo's Dhuhr moves from
// 12:04 PM to 12:05 PM. The schedule's timer may tick before the clock's first tick has written the date, or after.
struct StartCase {
  const char* name;
  // True runs the schedule once while the date box is still unwritten; false lets the clock write
  // it first.
  bool scheduleFirst;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
  // raw bytes.
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class StartTest : public PrayerFixture, public testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, TheAlarmsCountWithTheDaysOwnTimesNotTheSavedOnes) {
  ShowWindow(main.hwnd(), SW_HIDE);
  Place(kCairo);
  controls.FajrTime.SetText(L"05:21 AM");
  controls.DhuhrTime.SetText(L"12:04 PM");
  controls.AsrTime.SetText(L"02:57 PM");
  controls.MaghribTime.SetText(L"05:17 PM");
  controls.IshaTime.SetText(L"06:38 PM");
  controls.PrayerAlertEnabled.SetValue(1);
  // The minute of the saved Dhuhr: alarms that counted with the restored labels would sound now, a
  // minute early.
  At(2025, 1, 15, 12, 4);
  if (GetParam().scheduleFirst) {
    alarms->RunAlarmSchedule();
    alarms->CheckPrayerAlerts();
  } else {
    Tick();
  }
  // An adhan is announced two seconds after its window opens, so three seconds are enough to bring
  // out a wrong one here and the right one below.
  RunAlarms(3);
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(Posts().empty());
  At(2025, 1, 15, 12, 5);
  Tick();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(alarms->adhanWindow.Controls()->PrayerName.Text(), L"الظهـر");
  RunAlarms(3);
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].text, kPostStartWithoutCity + std::wstring(kAdhanCaption) + L" " + kAdhanPrayerNames[1] +
                                 kAdhanPostEndWithoutCity);
}

INSTANTIATE_TEST_SUITE_P(TimerOrders, StartTest,
                         testing::Values(StartCase{"ScheduleBeforeTheClock", true},
                                         StartCase{"ClockBeforeTheSchedule", false}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(PrayerClockTest, TheAdhanPlaysTheStoredSoundOrTheDefault) {
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 19);
  Tick();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  // No sound has been stored in this test, so the player gets the file from the program's folder.
  EXPECT_EQ(player.Url(), window.programFolder + L"\\2.mp3");
  EXPECT_EQ(player.Volume(), 100);
  EXPECT_EQ(alarms->adhanWindow.Controls()->PrayerName.Text(), L"الظهـر");
}

TEST_F(PrayerClockTest, AStoredSoundIsPlayed) {
  // Stored before the tick, as the player is given its sound when the adhan window opens.
  store.Write(L"Tovimo", L"Setting", L"Sound", L"D:\\adhan.mp3");
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 15, 35);
  Tick();
  EXPECT_EQ(alarms->adhanWindow.Controls()->PrayerName.Text(), L"العصـر");
  EXPECT_EQ(player.Url(), L"D:\\adhan.mp3");
}

}  // namespace
}  // namespace prayer
