// The prayer clock's tick, the recompute it runs and the countdowns.
#include "PrayerFixture.h"

namespace prayer {
namespace {

using PrayerClockTest = PrayerFixture;

TEST_F(PrayerClockTest, TheTickWritesTheDateAndClockAndTheTimesFollow) {
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 0);
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(controls.PrayerDate.Text(), L"01/06/2012");
  EXPECT_EQ(controls.PrayerDay.Text(), L"01");
  EXPECT_EQ(controls.PrayerMonth.Text(), L"06");
  EXPECT_EQ(controls.PrayerYear.Text(), L"2012");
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
  switched.clear();
  At(2012, 6, 1, 9, 31);
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(controls.PrayerClock.Text(), L"09:30 AM");
  EXPECT_TRUE(switched.empty());
}

TEST_F(PrayerClockTest, APlaceThatIsNoNumberLeavesTheTimes) {
  controls.FajrTime.SetText(L"04:00 AM");
  controls.PrayerLatitude.SetText(L"abc");
  controls.PrayerLongitude.SetText(L"39.8262");
  controls.PrayerTimeZone.SetText(L"3");
  alarms->UpdatePrayerTimes();
  EXPECT_EQ(controls.FajrTime.Text(), L"04:00 AM");
}

TEST_F(PrayerClockTest, CountdownsToEachPrayer) {
  controls.PrayerClock.SetText(L"06:54 PM");
  controls.MaghribTime.SetText(L"06:59 PM");
  controls.DhuhrTime.SetText(L"12:19 PM");
  controls.FajrTime.SetText(L"");
  controls.FajrCountdown.SetText(L"01:00");
  for (int prayer = 0; prayer < 5; ++prayer) alarms->CountdownToPrayer(prayer);
  EXPECT_EQ(controls.MaghribCountdown.Text(), L"00:05");
  EXPECT_EQ(controls.DhuhrCountdown.Text(), L"17:25");
  EXPECT_EQ(controls.FajrCountdown.Text(), L"");
}

TEST_F(PrayerClockTest, TheAdhanPlaysTheStoredSoundOrTheDefault) {
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 19);
  Tick();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(player.Url(), window.programFolder + L"\\2.mp3");
  EXPECT_EQ(player.Volume(), 100);
  EXPECT_EQ(alarms->adhanWindow.Controls()->PrayerName.Text(), L"الظهـر");
}

TEST_F(PrayerClockTest, AStoredSoundIsPlayed) {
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
