// The prayer clock's tick, the recompute it runs and the countdowns.
#include "PrayerFixture.h"

namespace prayer {
namespace {

using PrayerClockTest = PrayerFixture;

TEST_F(PrayerClockTest, TheTickWritesTheDateAndClockAndTheTimesFollow) {
  Mecca();
  panel.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 0);
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(panel.PrayerDate.Text(), L"01/06/2012");
  EXPECT_EQ(panel.PrayerDay.Text(), L"01");
  EXPECT_EQ(panel.PrayerMonth.Text(), L"06");
  EXPECT_EQ(panel.PrayerYear.Text(), L"2012");
  EXPECT_EQ(panel.PrayerClock.Text(), L"12:00 PM");
  EXPECT_EQ(panel.FajrTime.Text(), L"04:06 AM");
  EXPECT_EQ(panel.DhuhrTime.Text(), L"12:19 PM");
  EXPECT_EQ(panel.AsrTime.Text(), L"03:35 PM");
  EXPECT_EQ(panel.MaghribTime.Text(), L"06:59 PM");
  EXPECT_EQ(panel.IshaTime.Text(), L"08:21 PM");
  for (int i = 6; i <= 10; ++i) EXPECT_TRUE(TimerOn(i)) << i;
  EXPECT_FALSE(TimerOn(shell::kPrayerRecomputeTimer));
}

TEST_F(PrayerClockTest, AlertsOffFreezeTheClock) {
  panel.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 9, 30);
  alarms->CheckPrayerAlerts();
  panel.PrayerAlertEnabled.SetValue(0);
  const auto timersBefore = TimerStates();
  At(2012, 6, 1, 9, 31);
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(panel.PrayerClock.Text(), L"09:30 AM");
  EXPECT_EQ(TimerStates(), timersBefore);
}

TEST_F(PrayerClockTest, APlaceThatIsNoNumberLeavesTheTimes) {
  panel.FajrTime.SetText(L"04:00 AM");
  panel.PrayerLatitude.SetText(L"abc");
  panel.PrayerLongitude.SetText(L"39.8262");
  panel.PrayerTimeZone.SetText(L"3");
  alarms->UpdatePrayerTimes();
  EXPECT_EQ(panel.FajrTime.Text(), L"04:00 AM");
}

TEST_F(PrayerClockTest, CountdownsToEachPrayer) {
  panel.PrayerClock.SetText(L"06:54 PM");
  panel.MaghribTime.SetText(L"06:59 PM");
  panel.DhuhrTime.SetText(L"12:19 PM");
  panel.FajrTime.SetText(L"");
  panel.FajrCountdown.SetText(L"01:00");
  for (int prayer = 0; prayer < 5; ++prayer) alarms->CountdownToPrayer(prayer);
  EXPECT_EQ(panel.MaghribCountdown.Text(), L"00:05");
  EXPECT_EQ(panel.DhuhrCountdown.Text(), L"17:25");
  EXPECT_EQ(panel.FajrCountdown.Text(), L"");
}

TEST_F(PrayerClockTest, TheAdhanPlaysTheStoredSoundOrTheDefault) {
  Mecca();
  panel.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 19);
  alarms->CheckPrayerAlerts();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(player.Url(), window.programFolder + L"\\2.mp3");
  EXPECT_EQ(player.Volume(), 100);
  EXPECT_EQ(alarms->adhanWindow.Controls()->Label2.Text(), L"الظهـر");
}

TEST_F(PrayerClockTest, AStoredSoundIsPlayed) {
  store.Write(L"Tovimo", L"Setting", L"Sound", L"D:\\adhan.mp3");
  alarms->ShowAdhanWindow(L"العصـر");
  EXPECT_EQ(player.Url(), L"D:\\adhan.mp3");
}

}  // namespace
}  // namespace prayer
