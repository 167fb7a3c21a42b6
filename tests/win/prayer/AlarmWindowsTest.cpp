// The adhan window and the five-minutes window through a whole alarm, on a Delay clock that ends the waits at
// once.
#include "PrayerFixture.h"

#include <algorithm>

#include "prayer/PrayerTexts.h"

namespace prayer {
namespace {

class AlarmWindowsTest : public PrayerFixture {
 protected:
  // Until the re-arm has run: its 61 seconds (and the announcement's 2) pass at once on the test's clock.
  void UntilRearmed() {
    const double start = delayClock.Now();
    Pump(1500);
    EXPECT_GE(delayClock.Now() - start, 61);
  }
  bool MainVisible() const { return IsWindowVisible(main.hwnd()) != FALSE; }
  bool PrayerTimersOn() {
    for (int i = 5; i <= 10; ++i)
      if (!TimerOn(i)) return false;
    return true;
  }
};

TEST_F(AlarmWindowsTest, MaghribSoundsAnnouncesRearmsAndPostsTheIshaTime) {
  Mecca();
  controls.PrayerCity.SetText(L"مكة");
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 18, 59);
  alarms->CheckPrayerAlerts();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(IsWindowVisible(alarms->adhanWindow.Controls()->form.hwnd()));
  EXPECT_FALSE(MainVisible());
  for (int i = 5; i <= 10; ++i) EXPECT_FALSE(TimerOn(i)) << i;
  EXPECT_TRUE(Posts().empty());
  controls.FajrCountdown.SetText(L"09:07");
  bool announcedWhileOpen = false;
  onPost = [&] {
    if (posted == 1) announcedWhileOpen = alarms->adhanWindow.Loaded();
  };
  UntilRearmed();
  EXPECT_TRUE(announcedWhileOpen);
  EXPECT_EQ(delayClock.waits.front(), 2);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) حان الآن موعد أذان المغـرب حسب توقيت مكة (sr) (O)");
  EXPECT_EQ(posts[0].firstColour, 0xFF0000u);
  EXPECT_TRUE(posts[0].bold);
  EXPECT_EQ(posts[1].text, L"(O)  تنبيه: صلاة العشــاء الساعة 08:21 PM (O) ");
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(controls.FajrCountdown.Text(), L"");
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, DhuhrAndAsrInOneMinuteSoundOneAfterTheOtherEachUnderItsOwnName) {
  // Murmansk on 26 November 2025: the noon sun barely clears the horizon, and Asr's shadow comes in Dhuhr's minute.
  controls.PrayerLatitude.SetText(L"68.9585");
  controls.PrayerLongitude.SetText(L"33.0827");
  controls.PrayerTimeZone.SetText(L"3");
  controls.PrayerCity.SetText(L"مورمانسك");
  controls.PrayerAlertEnabled.SetValue(1);
  At(2025, 11, 26, 12, 35);
  alarms->CheckPrayerAlerts();
  EXPECT_EQ(controls.DhuhrTime.Text(), L"12:35 PM");
  EXPECT_EQ(controls.AsrTime.Text(), L"12:35 PM");
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(alarms->adhanWindow.Controls()->PrayerName.Text(), L"الظهـر");
  std::vector<std::wstring> shownWhenPosted;
  std::vector<bool> heldWhenPosted;
  onPost = [&] {
    shownWhenPosted.push_back(alarms->adhanWindow.Loaded() ? alarms->adhanWindow.Controls()->PrayerName.Text()
                                                           : L"");
    heldWhenPosted.push_back(!TimerOn(shell::kPrayerClockTimer) && !MainVisible());
  };
  UntilRearmed();
  Pump(1500);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) حان الآن موعد أذان الظهـر حسب توقيت مورمانسك (sr) (O)");
  EXPECT_EQ(posts[1].text, L"(O) (sr) حان الآن موعد أذان العصـر حسب توقيت مورمانسك (sr) (O)");
  EXPECT_EQ(shownWhenPosted, (std::vector<std::wstring>{L"الظهـر", L"العصـر"}));
  EXPECT_EQ(heldWhenPosted, (std::vector<bool>{true, true}));
  EXPECT_EQ(std::count(delayClock.waits.begin(), delayClock.waits.end(), 61), 2);
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, APlayerThatStopsAtOnceStillRearmsAndDhuhrPostsNoNotice) {
  Mecca();
  store.Write(L"Tovimo", L"setting", L"form5.Check1.Value", L"0");
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 19);
  alarms->CheckPrayerAlerts();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  player.SetState(media::PlayState::Stopped);
  UntilRearmed();
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(Posts().empty());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, EarlyWarningForDhuhrShowsMiddayAndPostsWithoutCity) {
  controls.PrayerAlertEnabled.SetValue(1);
  // No place: the time stays as written.
  controls.DhuhrTime.SetText(L"12:19 PM");
  At(2012, 6, 1, 12, 14);
  alarms->CheckPrayerAlerts();
  ASSERT_TRUE(alarms->alertWindow.Loaded());
  EXPECT_FALSE(MainVisible());
  EXPECT_EQ(alarms->alertWindow.Controls()->PrayerName.Text(), L"الظهر");
  std::wstring sliding;
  AlertPicture picture = AlertPicture::Sunset;
  onPost = [&] {
    sliding = alarms->alertWindow.Controls()->SlidingText.Text();
    picture = alarms->alertWindow.Controls()->picture;
  };
  UntilRearmed();
  EXPECT_EQ(sliding, std::wstring(kEarlyWarningCaption) + L" الظهر");
  EXPECT_EQ(picture, AlertPicture::Midday);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) باقي 5 دقائق على أذان  الظهر(sr) (O) ");
  EXPECT_TRUE(posts[0].bold);
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, TwoEarlyWarningsInOneMinuteShowOneAfterTheOther) {
  controls.PrayerAlertEnabled.SetValue(1);
  controls.DhuhrTime.SetText(L"12:35 PM");
  controls.AsrTime.SetText(L"12:35 PM");
  At(2025, 11, 26, 12, 30);
  alarms->CheckPrayerAlerts();
  ASSERT_TRUE(alarms->alertWindow.Loaded());
  EXPECT_EQ(alarms->alertWindow.Controls()->PrayerName.Text(), L"الظهر");
  std::vector<std::wstring> slidingWhenPosted;
  onPost = [&] { slidingWhenPosted.push_back(alarms->alertWindow.Controls()->SlidingText.Text()); };
  UntilRearmed();
  Pump(1500);
  EXPECT_EQ(slidingWhenPosted, (std::vector<std::wstring>{std::wstring(kEarlyWarningCaption) + L" الظهر",
                                                          std::wstring(kEarlyWarningCaption) + L" العصر"}));
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].text, L"(O) (sr) باقي 5 دقائق على أذان  العصر(sr) (O) ");
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, IqamaForMaghribKeepsTheSunsetAndPostsWithTheCity) {
  controls.PrayerCity.SetText(L"مكة");
  controls.PrayerAlertEnabled.SetValue(1);
  controls.MaghribTime.SetText(L"06:59 PM");
  At(2012, 6, 1, 19, 9);
  alarms->CheckPrayerAlerts();
  ASSERT_TRUE(alarms->alertWindow.Loaded());
  EXPECT_EQ(alarms->alertWindow.Controls()->Caption.Text(), kIqamaCaption);
  AlertPicture picture = AlertPicture::Night;
  onPost = [&] { picture = alarms->alertWindow.Controls()->picture; };
  UntilRearmed();
  EXPECT_EQ(picture, AlertPicture::Sunset);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, std::wstring(L"(O) (sr) ") + kIqamaCaption + L" المغرب حسب توقيت مكة(sr) (O)");
  EXPECT_TRUE(PrayerTimersOn());
}

TEST_F(AlarmWindowsTest, RemindersOffOpenOnlyTheAdhan) {
  store.Write(L"Tovimo", L"setting", L"form5.xpCheck1.Value", L"0");
  controls.PrayerAlertEnabled.SetValue(1);
  controls.MaghribTime.SetText(L"06:59 PM");
  At(2012, 6, 1, 19, 9);
  alarms->CheckPrayerAlerts();
  EXPECT_FALSE(alarms->alertWindow.Loaded());
}

}  // namespace
}  // namespace prayer
