// The adhan window and the five-minutes window through a whole alarm, the alarms' schedule on a steady clock that
// the test moves on a second at a time.
#include "PrayerFixture.h"

#include "prayer/PrayerTexts.h"

namespace prayer {
namespace {

// The usual course of a test here: the place, the alert switch and a local minute are set, Tick
// opens the window due in that minute, and the steady clock then carries it through announcement,
// closing and re-arm. The two clocks are separate: RunAlarms moves the steady clock on, while the
// local time stays where At put it, so a whole alarm of about a minute plays out with the local
// clock still in the minute that started it.
class AlarmWindowsTest : public PrayerFixture {
 protected:
  // Past the re-arm of a window opened now: 61 s, an announced adhan's 63.
  void UntilRearmed() { RunAlarms(65); }
  bool MainVisible() const { return IsWindowVisible(main.hwnd()) != FALSE; }
  // Covers the clock's timer (5) and the five countdowns (6 to 10), and stops at the first one
  // that is off. A false result therefore proves just that one of them is off; a test that needs
  // them all off has to ask for each by itself.
  bool PrayerTimersOn() {
    for (int i = 5; i <= 10; ++i)
      if (!TimerOn(i)) return false;
    return true;
  }
  // The controls are read after Loaded has answered true; with no window open the result is an
  // empty text, which compares unequal to a prayer's name.
  std::wstring AdhanShown() {
    return alarms->adhanWindow.Loaded() ? alarms->adhanWindow.Controls()->PrayerName.Text() : L"";
  }
  // The five-minutes window's sliding text, once its first tick has run.
  std::wstring SlidingText() {
    // Real milliseconds, because the text is moved by the window's own timer. The steady clock
    // does not advance meanwhile, so this wait does not count towards the re-arm.
    Pump(300);
    return alarms->alertWindow.Loaded() ? alarms->alertWindow.Controls()->SlidingText.Text() : L"";
  }
};

TEST_F(AlarmWindowsTest, MaghribSoundsAnnouncesRearmsAndPostsTheIshaTime) {
  Mecca();
  controls.PrayerCity.SetText(L"مكة");
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 18, 59);
  Tick();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(IsWindowVisible(alarms->adhanWindow.Controls()->form.hwnd()));
  EXPECT_FALSE(MainVisible());
  for (int i = 5; i <= 10; ++i) EXPECT_FALSE(TimerOn(i)) << i;
  EXPECT_TRUE(Posts().empty());
  // A marker: the countdowns' ticks are left to the tests and none is made here, so the text stays
  // until the alarm itself empties the box, which is checked after the re-arm.
  controls.FajrCountdown.SetText(L"09:07");
  const double opened = delayClock.Now();
  bool announcedWhileOpen = false;
  double announcedAfter = 0;
  onPost = [&] {
    // The count is raised before this runs, so it is 1 at the announcement. Returning for the
    // second post keeps that post from overwriting what was noted at the first.
    if (posted > 1) return;
    announcedWhileOpen = alarms->adhanWindow.Loaded();
    announcedAfter = delayClock.Now() - opened;
  };
  UntilRearmed();
  EXPECT_TRUE(announcedWhileOpen);
  // An exact comparison works because RunAlarms advances the clock in whole seconds: the
  // announcement goes out in the second step, with the window still open.
  EXPECT_EQ(announcedAfter, 2);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) حان الآن موعد أذان المغـرب حسب توقيت مكة (sr) (O)");
  // A COLORREF holds blue in its high byte, 0x00BBGGRR, so this value is pure blue and not red.
  EXPECT_EQ(posts[0].firstColour, 0xFF0000u);
  EXPECT_TRUE(posts[0].bold);
  EXPECT_EQ(posts[1].text, L"(O)  تنبيه: صلاة العشــاء الساعة 08:21 PM (O) ");
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(controls.FajrCountdown.Text(), L"");
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, DhuhrAndAsrInOneMinuteAreAnnouncedTogetherAndSoundOneAfterTheOther) {
  Place(kMurmansk);
  controls.PrayerCity.SetText(L"مورمانسك");
  controls.PrayerAlertEnabled.SetValue(1);
  At(2025, 11, 26, 12, 35);
  Tick();
  EXPECT_EQ(controls.DhuhrTime.Text(), L"12:35 PM");
  EXPECT_EQ(controls.AsrTime.Text(), L"12:35 PM");
  EXPECT_EQ(AdhanShown(), L"الظهـر");
  std::vector<std::wstring> shownWhenPosted;
  // Notes whose window is up as each post goes out. Dhuhr's name twice shows that Asr is announced
  // without waiting for its own window.
  onPost = [&] { shownWhenPosted.push_back(AdhanShown()); };
  RunAlarms(3);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) حان الآن موعد أذان الظهـر حسب توقيت مورمانسك (sr) (O)");
  EXPECT_EQ(posts[1].text, L"(O) (sr) حان الآن موعد أذان العصـر حسب توقيت مورمانسك (sr) (O)");
  EXPECT_EQ(shownWhenPosted, (std::vector<std::wstring>{L"الظهـر", L"الظهـر"}));
  // Asr's window follows Dhuhr's once that is re-armed; the prayer clock stands still until Asr's is.
  UntilRearmed();
  // By now 68 s have passed since Dhuhr's window opened (3 and 65). Its re-arm was due at 63 s, so
  // Asr's window has been open for a few seconds, and the next 65 s carry it past its own re-arm.
  EXPECT_EQ(AdhanShown(), L"العصـر");
  EXPECT_FALSE(TimerOn(shell::kPrayerClockTimer));
  EXPECT_FALSE(MainVisible());
  UntilRearmed();
  EXPECT_EQ(Posts().size(), 2u);
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, APlayerThatStopsAtOnceStillRearmsAndDhuhrPostsNoNotice) {
  Mecca();
  // With "0" here the adhan is not posted to the room, which also brings the re-arm from 63 s down
  // to 61 s.
  store.Write(L"Tovimo", L"setting", L"form5.Check1.Value", L"0");
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 6, 1, 12, 19);
  Tick();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  player.SetState(media::PlayState::Stopped);
  // The window closes in real time while the steady clock stands still. Its closing does not
  // switch the timers back on; they wait for the re-arm, still counted from the opening.
  Pump(300);
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_FALSE(PrayerTimersOn());
  // Not announced: re-armed 61 s after it opened.
  RunAlarms(60);
  // The two checks pin the re-arm to the second: still off at 60 s, on at 61 s.
  EXPECT_FALSE(PrayerTimersOn());
  RunAlarms(1);
  EXPECT_TRUE(Posts().empty());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, EarlyWarningForDhuhrShowsMiddayAndPostsWithoutCity) {
  controls.PrayerAlertEnabled.SetValue(1);
  // No city.
  Mecca();
  // Five minutes before Dhuhr at 12:19 PM.
  At(2012, 6, 1, 12, 14);
  Tick();
  ASSERT_TRUE(alarms->alertWindow.Loaded());
  EXPECT_FALSE(MainVisible());
  EXPECT_EQ(alarms->alertWindow.Controls()->PrayerName.Text(), L"الظهر");
  EXPECT_EQ(SlidingText(), std::wstring(kEarlyWarningCaption) + L" الظهر");
  EXPECT_EQ(alarms->alertWindow.Controls()->picture, AlertPicture::Midday);
  UntilRearmed();
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  // Compared character by character: the two spaces before the prayer's name, the missing one
  // after it and the space at the end all belong to the text. The name is also spelt without the
  // lengthening stroke that the adhan window's name has.
  EXPECT_EQ(posts[0].text, L"(O) (sr) باقي 5 دقائق على أذان  الظهر(sr) (O) ");
  EXPECT_TRUE(posts[0].bold);
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, TwoEarlyWarningsInOneMinuteArePostedTogetherAndShownOneAfterTheOther) {
  controls.PrayerAlertEnabled.SetValue(1);
  Place(kMurmansk);
  // Dhuhr and Asr both fall at 12:35 PM here, so both warnings are due at 12:30 PM.
  At(2025, 11, 26, 12, 30);
  Tick();
  RunAlarms(1);
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) باقي 5 دقائق على أذان  الظهر(sr) (O) ");
  EXPECT_EQ(posts[1].text, L"(O) (sr) باقي 5 دقائق على أذان  العصر(sr) (O) ");
  EXPECT_EQ(SlidingText(), std::wstring(kEarlyWarningCaption) + L" الظهر");
  // With the second already run this makes 62 s, just past the first warning's re-arm at 61 s, so
  // the second window has taken its place and the timers are still held.
  RunAlarms(61);
  EXPECT_EQ(SlidingText(), std::wstring(kEarlyWarningCaption) + L" العصر");
  EXPECT_FALSE(PrayerTimersOn());
  UntilRearmed();
  EXPECT_EQ(Posts().size(), 2u);
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_TRUE(PrayerTimersOn());
  EXPECT_TRUE(MainVisible());
}

TEST_F(AlarmWindowsTest, IqamaForMaghribKeepsTheSunsetAndPostsWithTheCity) {
  controls.PrayerCity.SetText(L"مكة");
  controls.PrayerAlertEnabled.SetValue(1);
  Mecca();
  // Ten minutes after Maghrib at 06:59 PM.
  At(2012, 6, 1, 19, 9);
  Tick();
  ASSERT_TRUE(alarms->alertWindow.Loaded());
  EXPECT_EQ(alarms->alertWindow.Controls()->Caption.Text(), kIqamaCaption);
  EXPECT_EQ(SlidingText(), std::wstring(kIqamaCaption) + L" المغرب");
  EXPECT_EQ(alarms->alertWindow.Controls()->picture, AlertPicture::Sunset);
  UntilRearmed();
  const std::vector<Posted> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, std::wstring(L"(O) (sr) ") + kIqamaCaption + L" المغرب حسب توقيت مكة(sr) (O)");
  EXPECT_TRUE(PrayerTimersOn());
}

TEST_F(AlarmWindowsTest, RemindersOffOpenOnlyTheAdhan) {
  store.Write(L"Tovimo", L"setting", L"form5.xpCheck1.Value", L"0");
  controls.PrayerAlertEnabled.SetValue(1);
  Mecca();
  // The minute in which the iqama window opens for Maghrib when reminders are on, so a window kept
  // shut here is the setting's doing.
  At(2012, 6, 1, 19, 9);
  Tick();
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  At(2012, 6, 1, 18, 59);
  Tick();
  EXPECT_TRUE(alarms->adhanWindow.Loaded());
}

TEST_F(AlarmWindowsTest, AClockSetBackShowsNothingAgain) {
  controls.PrayerAlertEnabled.SetValue(1);
  Mecca();
  At(2012, 6, 1, 12, 14);
  Tick();
  UntilRearmed();
  ASSERT_EQ(Posts().size(), 1u);
  At(2012, 6, 1, 12, 15);
  Tick();
  // A time sync sets the clock back into the early warning's minute.
  At(2012, 6, 1, 12, 14);
  // Set after At, which puts the seconds back to 0. The local time then stays at 12:14:58 while
  // the schedule runs on for two seconds, long enough for a repeated warning to be posted.
  now.second = 58;
  Tick();
  RunAlarms(2);
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_EQ(Posts().size(), 1u);
}

TEST_F(AlarmWindowsTest, WhileTheFrameStillShowsTheDateBeforeThePlacesTimesOfTheNewDateSound) {
  // An alarm window open across midnight keeps the clock and the frame's date standing: the new date's alarms come
  // from the place's times of that date, not from the times still shown.
  Mecca();
  controls.PrayerAlertEnabled.SetValue(1);
  At(2012, 5, 31, 23, 59);
  // The clock's tick alone, to write the old date into the panel. Further down the schedule runs
  // alone, so that date is still shown when the new day's Dhuhr is due.
  alarms->CheckPrayerAlerts();
  ASSERT_EQ(controls.PrayerDate.Text(), L"31/05/2012");
  // Emptied so that the alarm cannot have taken its time from the label.
  controls.DhuhrTime.SetText(L"");
  At(2012, 6, 1, 12, 19);
  alarms->RunAlarmSchedule();
  EXPECT_EQ(AdhanShown(), L"الظهـر");
}

}  // namespace
}  // namespace prayer
