// The prayer-alarm settings window and the adhan sound options window.
#include "PrayerFixture.h"

#include <commdlg.h>
#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"
#include "prayer/PrayerTexts.h"
#include "shell/ShellTexts.h"
#include "support/DialogAnswers.h"
#include "ui/ApplicationTitle.h"

namespace prayer {
namespace {

// Most tests here follow one of two paths. They read a window that is loaded but hidden, or they
// run steps while it is shown modally. The settings window and the main window's frame hold their
// places separately, so a test has to say which of the two it fills.
class SettingsWindowsTest : public PrayerFixture {
 protected:
  // Asking for a switch is what loads the window, without showing it, so Controls() has something
  // to give. The reference is good only while the window stays loaded. After a close, call this
  // again.
  PrayerAlarmSettingsWindow::Window& Hidden() {
    alarms->alarmSettingsWindow.SendToRoom();
    return *alarms->alarmSettingsWindow.Controls();
  }
  static std::vector<std::wstring> Items(const tovimo::ui::ComboBox& box) {
    std::vector<std::wstring> items;
    for (int i = 0; i < box.Count(); ++i) items.push_back(box.Item(i));
    return items;
  }
  // Goes by the text, so a test doesn't depend on row numbers. A text that isn't listed leaves the
  // selection as it was and reports nothing; the checks after it have to notice.
  static void Choose(tovimo::ui::ComboBox& box, const std::wstring& text) {
    for (int i = 0; i < box.Count(); ++i)
      if (box.Item(i) == text) box.SetSelectedIndex(i);
  }
  // Keeps the order in which the posts were made, which the callers compare as well as the texts.
  std::vector<std::wstring> PostTexts() {
    std::vector<std::wstring> texts;
    for (const Posted& post : Posts()) texts.push_back(post.text);
    return texts;
  }
  // What an open dialog showed as it opened: its caption, its file type, its name field, its folder and whether
  // it offered to open read-only.
  struct DialogShown {
    std::wstring caption, type, name, folder;
    bool readOnlyBox = false;
  };
  // Clicks the browse button and answers its dialog as a person does: types the file's full name and presses
  // the dialog's button.
  static DialogShown Browse(tovimo::ui::Button& button, const std::wstring& file) {
    DialogShown shown;
    bool read = false;
    // The answers must be in place before the click: SendMessageW returns only once the click is
    // handled, and the modal dialog holds it until it is closed. The handler may run more than
    // once for a dialog, so only the first reading is kept, from before the typed name changes the
    // name box.
    DialogAnswers answers([&](HWND dialog) {
      if (!DialogAnswers::HasNameBox(dialog)) return;
      if (!read) shown = Read(dialog);
      read = true;
      DialogAnswers::EnterName(dialog, file);
    });
    SendMessageW(button.hwnd(), BM_CLICK, 0, 0);
    // Without this check, a button that opened no dialog would hand back an empty DialogShown,
    // which looks like a dialog with empty fields.
    EXPECT_TRUE(read);
    return shown;
  }
  static DialogShown Read(HWND dialog) {
    DialogShown shown;
    wchar_t text[MAX_PATH] = {};
    GetWindowTextW(dialog, text, MAX_PATH);
    shown.caption = text;
    // cmb1 is the common dialog's file type list.
    GetDlgItemTextW(dialog, cmb1, text, MAX_PATH);
    shown.type = text;
    shown.name = DialogAnswers::NameText(dialog);
    // The result is the length of the path, or negative on failure. The buffer still holds the
    // file type at this point, so without the test a failed call would report the type as the
    // folder.
    if (SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(text)) > 0) shown.folder = text;
    // chx1 is the read-only box. A dialog can hold it hidden, so its presence alone doesn't count
    // as an offer.
    const HWND readOnly = GetDlgItem(dialog, chx1);
    shown.readOnlyBox = readOnly && IsWindowVisible(readOnly);
    return shown;
  }
  // Runs steps while the window is shown modally, as the user would.
  void WhileShown(std::function<void()> steps) {
    // The steps are queued first because ShowModal returns only when the window has closed. They
    // must therefore end by closing it, as the callers do with ExitButton, or the test hangs.
    LookAfter(200, std::move(steps));
    alarms->alarmSettingsWindow.ShowModal();
  }
};

TEST_F(SettingsWindowsTest, ACountryListsItsCitiesInTableOrderAndACityGivesItsPlace) {
  PrayerAlarmSettingsWindow::Window& w = Hidden();
  EXPECT_FALSE(IsWindowVisible(w.form.hwnd()));
  ASSERT_GE(w.CountryChooser.Count(), 15);
  EXPECT_EQ(w.CountryChooser.Item(0), L"السعودية");
  // Going by way of another country makes the second choice a real change, and shows that the
  // first country's cities don't stay in the list.
  Choose(w.CountryChooser, L"مصر");
  Choose(w.CountryChooser, L"السعودية");
  EXPECT_EQ(Items(w.CityChooser), (std::vector<std::wstring>{L"مكة المكرمة", L"المدينة المنورة", L"الرياض", L"جدة"}));
  // The second round comes back to cities already chosen once, and the place must be filled in
  // again. Jeddah goes first so that choosing Mecca changes the selection each time.
  for (int twice = 0; twice < 2; ++twice) {
    Choose(w.CityChooser, L"جدة");
    Choose(w.CityChooser, L"مكة المكرمة");
    EXPECT_EQ(w.CityLatitude.Text(), L"21.4225");
    EXPECT_EQ(w.CityLongitude.Text(), L"39.8262");
    EXPECT_EQ(w.CityTimeZone.Text(), L"3");
  }
}

TEST_F(SettingsWindowsTest, ANameWithAnApostropheIsJustAName) {
  PrayerAlarmSettingsWindow::Window& w = Hidden();
  Choose(w.CountryChooser, L"كندا");
  // The apostrophe would end a quoted string if the name were put into a query unescaped. This
  // zone also has a half hour, which must come through as the fraction -3.5.
  Choose(w.CityChooser, L"سانت جونز (St. John's)");
  EXPECT_EQ(w.CityLatitude.Text(), L"47.5667");
  EXPECT_EQ(w.CityTimeZone.Text(), L"-3.5");
}

TEST_F(SettingsWindowsTest, NoCityShowsTheMessageAndChangesNothing) {
  std::wstring message;
  // Starts as true so that the test fails if the steps don't run to their end.
  bool computed = true;
  WhileShown([&] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    Choose(w.CountryChooser, L"مصر");
    const std::wstring before = w.TimeLabels[1].Text();
    // Queued before the click, since the message box keeps Click() from returning until it is
    // answered.
    LookAfter(300, [&] {
      // #32770 is the window class of system dialogs, message boxes among them; the title picks
      // out this program's.
      HWND box = FindWindowW(L"#32770", tovimo::ui::kApplicationTitle);
      wchar_t text[200] = {};
      // 0xFFFF is the control id of a message box's text.
      GetDlgItemTextW(box, 0xFFFF, text, 200);
      message = text;
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    w.ComputeTimesButton.Click();
    computed = w.TimeLabels[1].Text() != before;
    w.ExitButton.Click();
  });
  EXPECT_EQ(message, kChooseCityMessage);
  EXPECT_FALSE(computed);
}

TEST_F(SettingsWindowsTest, ClosingStoresTheKeysAndHandsTheTimesAndPlaceToTheMainWindow) {
  // The times depend on the date, so the day is fixed before the window computes them.
  At(2012, 6, 1, 10, 0);
  WhileShown([&] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    Choose(w.CountryChooser, L"السعودية");
    Choose(w.CityChooser, L"مكة المكرمة");
    // A switch with nothing stored reads as on, so only switching it off shows that the close
    // wrote the user's choice.
    w.SendToRoomBox.SetChecked(false);
    w.ComputeTimesButton.Click();
    EXPECT_EQ(w.TimeLabels[1].Text(), L"04:06 AM");
    EXPECT_EQ(w.TimeLabels[2].Text(), L"05:38 AM");
    w.ExitButton.Click();
  });
  EXPECT_FALSE(alarms->alarmSettingsWindow.Loaded());
  // The fallback "?" tells a key that was not written from one stored empty.
  auto stored = [&](const wchar_t* key) { return store.Read(L"Tovimo", L"SETTING", key, L"?"); };
  EXPECT_EQ(stored(L"form5.combo1.text"), L"السعودية");
  EXPECT_EQ(stored(L"form5.combo2.text"), L"مكة المكرمة");
  // The numbering doesn't follow the order on screen: box 2 holds the latitude, box 1 the
  // longitude and box 3 the time zone.
  EXPECT_EQ(stored(L"form5.xptextbox2.text"), L"21.4225");
  EXPECT_EQ(stored(L"form5.xptextbox1.text"), L"39.8262");
  EXPECT_EQ(stored(L"form5.xptextbox3.text"), L"3");
  EXPECT_EQ(stored(L"form5.xpcheck1.value"), L"1");
  EXPECT_EQ(stored(L"form5.check1.value"), L"0");
  EXPECT_EQ(controls.FajrTime.Text(), L"04:06 AM");
  EXPECT_EQ(controls.SunriseTime.Text(), L"05:38 AM");
  EXPECT_EQ(controls.IshaTime.Text(), L"08:21 PM");
  EXPECT_EQ(controls.PrayerLatitude.Text(), L"21.4225");
  EXPECT_EQ(controls.PrayerTimeZone.Text(), L"3");
  // Loaded afresh, the window shows the stored choice.
  PrayerAlarmSettingsWindow::Window& again = Hidden();
  EXPECT_EQ(again.CityChooser.Text(), L"مكة المكرمة");
  EXPECT_FALSE(again.SendToRoomBox.Checked());
}

// Cairo: Dhuhr at 11:51 AM on 16 May 2025 and at 11:56 AM on 15 June. Loaded hidden on 16 May by the alarms' read
// of its switches, the window is shown and closed a month later, half a minute into 11:51.
TEST_F(SettingsWindowsTest, ClosedAMonthAfterItWasLoadedItLeavesTheAlarmsOnTheirMinutes) {
  ShowWindow(main.hwnd(), SW_HIDE);
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  At(2025, 5, 16, 10, 0);
  Tick();
  ASSERT_TRUE(alarms->alarmSettingsWindow.Loaded());
  // This tick takes the jump of a month, so 11:51 is then reached by a step of one minute, as on a
  // running clock.
  At(2025, 6, 15, 11, 50);
  Tick();
  At(2025, 6, 15, 11, 51);
  Tick();
  // Moves the clock inside the minute without a tick: 11:51 has already been handled when the
  // window closes.
  now.second = 30;
  std::wstring dhuhrShown;
  WhileShown([&] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    dhuhrShown = w.TimeLabels[3].Text();
    w.ExitButton.Click();
  });
  EXPECT_EQ(dhuhrShown, L"11:56 AM");
  EXPECT_EQ(controls.DhuhrTime.Text(), L"11:56 AM");
  Tick();
  RunAlarms(3);
  // 11:51 is the minute of Dhuhr's early warning.
  const std::wstring earlyWarning =
      kPostStart + std::wstring(kEarlyWarningCaption) + L" " + kAlertPrayerNames[1] + kAlertPostEndWithoutCity;
  // 11:51 was Dhuhr itself in May. Had the close brought back the times the window was loaded
  // with, the adhan would be open here.
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(PostTexts(), std::vector<std::wstring>{earlyWarning});
  At(2025, 6, 15, 11, 56);
  Tick();
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(alarms->adhanWindow.Controls()->PrayerName.Text(), kAdhanPrayerNames[1]);
  RunAlarms(3);
  // The first post is still in the list, so this also shows that the early warning was not sent a
  // second time.
  EXPECT_EQ(PostTexts(), (std::vector<std::wstring>{earlyWarning, kPostStartWithoutCity + std::wstring(kAdhanCaption) +
                                                                      L" " + kAdhanPrayerNames[1] +
                                                                      kAdhanPostEndWithoutCity}));
}

// Loaded hidden on a date 1, 7, 30 or 91 days back, shown and closed at a random moment of a minute in which the
// times of that date had an alarm of Cairo's and today's have none: no alarm comes.
TEST_F(SettingsWindowsTest, ClosedAtRandomMomentsWithTheTimesOfAnEarlierDateItBringsNoAlarm) {
  ShowWindow(main.hwnd(), SW_HIDE);
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  PlaceTimes cairo;
  // Counts the adhans and reminders that a day's times put in one minute, using the alarms' own
  // functions, so the test keeps no second copy of their rules.
  const auto alarmsAt = [&cairo](std::int64_t day, MinuteOfDay clock) {
    const PrayerMinutes night = NightTimes(clock, cairo.Of(kCairo, day));
    return AdhansDue(clock, night).size() + RemindersDue(clock, night).size();
  };
  // The fixed seed gives the same dates and minutes on each run, so a failure can be repeated.
  std::mt19937 random(2025);
  std::int64_t today = DayNumber(2025, 4, 1);
  for (int age : {1, 7, 30, 91}) {
    // There is no step in the loop head: only an accepted minute counts, so each age gets three
    // closings, twelve in all. The date moves on three days at each try, accepted or not, and is
    // not reset between ages.
    for (int closed = 0; closed < 3;) {
      today += 3;
      const std::int64_t then = today - age;
      // The minute of an alarm of that date's times: an adhan, an early warning or an iqama reminder.
      const int prayer = static_cast<int>(random() % kPrayerCount);
      const int offsets[] = {0, -5, 10};
      // An adhan comes at the prayer's time, its early warning 5 minutes before and its iqama
      // reminder 10 minutes after. Dhuhr at 11:56 gives 11:56, 11:51 or 12:06.
      const MinuteOfDay minute = *cairo.Of(kCairo, then).today[prayer] + offsets[random() % 3];
      // Today's times have none in it, nor in the two minutes before it, which the jump to it catches up.
      if (alarmsAt(then, minute) == 0 || alarmsAt(today, minute) + alarmsAt(today, minute - 1) +
                                                 alarmsAt(today, minute - 2) != 0)
        continue;
      ++closed;
      const LocalDateTime thenDate = DateOfDay(then), todayDate = DateOfDay(today);
      At(thenDate.year, thenDate.month, thenDate.day, 0, 0);
      // This tick loads the window while the clock is on the earlier date, which gives it that
      // date's times.
      Tick();
      ASSERT_TRUE(alarms->alarmSettingsWindow.Loaded());
      At(todayDate.year, todayDate.month, todayDate.day, minute / 60, minute % 60);
      Tick();
      // From 1 to 59, so the close falls after the minute's own tick and before the next minute.
      now.second = static_cast<int>(1 + random() % 59);
      WhileShown([&] { alarms->alarmSettingsWindow.Controls()->ExitButton.Click(); });
      Tick();
      RunAlarms(3);
      EXPECT_FALSE(alarms->adhanWindow.Loaded() || alarms->alertWindow.Loaded())
          << "closed at " << minute / 60 << ":" << minute % 60 << ":" << now.second << " on day " << today
          << " with the times of " << age << " days before";
      EXPECT_TRUE(Posts().empty());
      // Stops at the first failure, whose message names the moment; later rounds would start from
      // windows or posts left over.
      if (HasFailure()) return;
    }
  }
}

// The window keeps its own place, here Cairo's standard offset; the user has typed the summer offset into the frame.
TEST_F(SettingsWindowsTest, ClosedWithoutAChoiceItLeavesThePlaceAndTheTimes) {
  // Stored before anything loads the window, because it takes its place from the store as it
  // loads.
  store.Write(L"Tovimo", L"setting", L"form5.Combo1.Text", L"مصر");
  store.Write(L"Tovimo", L"setting", L"form5.Combo2.Text", L"القاهرة");
  store.Write(L"Tovimo", L"setting", L"form5.xpTextBox2.Text", L"30.0444");
  store.Write(L"Tovimo", L"setting", L"form5.xpTextBox1.Text", L"31.2357");
  store.Write(L"Tovimo", L"setting", L"form5.xpTextBox3.Text", L"2");
  Place({L"30.0444", L"31.2357", L"3"});
  At(2025, 6, 15, 10, 0);
  alarms->UpdatePrayerTimes();
  const std::wstring dhuhr = controls.DhuhrTime.Text();
  std::wstring dhuhrShown;
  WhileShown([&] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    dhuhrShown = w.TimeLabels[3].Text();
    w.ExitButton.Click();
  });
  // Worked out from the window's own offset of 2, Dhuhr would show an hour earlier than the
  // frame's 3 gives.
  EXPECT_EQ(dhuhrShown, dhuhr);
  EXPECT_EQ(controls.PrayerTimeZone.Text(), L"3");
  EXPECT_EQ(controls.DhuhrTime.Text(), dhuhr);
  // The frame's offset must not find its way into the window's stored place either.
  EXPECT_EQ(store.Read(L"Tovimo", L"setting", L"form5.xpTextBox3.Text", L"?"), L"2");
}

TEST_F(SettingsWindowsTest, AHiddenReadGivesTheStoredSwitchesOrOn) {
  EXPECT_TRUE(alarms->alarmSettingsWindow.SendToRoom());
  EXPECT_TRUE(alarms->alarmSettingsWindow.EarlyAndIqama());
  // Both reads above loaded the window, and it must not appear on screen for that.
  EXPECT_FALSE(IsWindowVisible(alarms->alarmSettingsWindow.Controls()->form.hwnd()));
}

TEST_F(SettingsWindowsTest, StoredSwitchesOffAreReadHidden) {
  // xpCheck1 is the switch for early warnings and iqama, Check1 the one for sending to the room.
  // Both are written before the first read, which loads the window.
  store.Write(L"Tovimo", L"setting", L"form5.xpCheck1.Value", L"0");
  store.Write(L"Tovimo", L"setting", L"form5.Check1.Value", L"0");
  EXPECT_FALSE(alarms->alarmSettingsWindow.EarlyAndIqama());
  EXPECT_FALSE(alarms->alarmSettingsWindow.SendToRoom());
}

TEST_F(SettingsWindowsTest, SoundOptionsOkStoresCancelDoesNot) {
  store.Write(L"Tovimo", L"Setting", L"Sound", L"D:\\old.mp3");
  EXPECT_EQ(alarms->adhanSoundWindow.SoundBoxText(), L"D:\\old.mp3");
  LookAfter(200, [&] {
    AdhanSoundWindow::Window& w = *alarms->adhanSoundWindow.Controls();
    EXPECT_TRUE(IsWindowVisible(w.form.hwnd()));
    // Apply may be hidden or lie below the client area's lower edge; either way the user can't see
    // it.
    EXPECT_FALSE(IsWindowVisible(w.ApplyButton.hwnd()) && w.ApplyButton.Bounds().y < w.form.ClientSize().cy);
    w.SoundFile.SetText(L"typed by hand.wav");
    w.CancelButton.Click();
  });
  alarms->adhanSoundWindow.ShowModal();
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Sound", L""), L"D:\\old.mp3");
  LookAfter(200, [&] {
    AdhanSoundWindow::Window& w = *alarms->adhanSoundWindow.Controls();
    // The text typed before Cancel must be gone when the window opens again.
    EXPECT_EQ(w.SoundFile.Text(), L"D:\\old.mp3");
    w.SoundFile.SetText(L"");
    w.OkButton.Click();
  });
  alarms->adhanSoundWindow.ShowModal();
  // An emptied box is stored as an empty text; the fallback "?" shows that the key was really
  // written.
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Sound", L"?"), L"");
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Pic", L"?"), L"");
}

// Each browse button's dialog has its own caption and file types and opens on the file picked last by either.
TEST_F(SettingsWindowsTest, TheBrowseButtonsPutThePickedFilesInTheirBoxesForOk) {
  // The picture gets a folder of its own, so the folder a dialog opens in tells which file was
  // picked last.
  const std::filesystem::path pictures = fixture_.Folder() / L"pictures";
  std::filesystem::create_directory(pictures);
  const std::wstring sound = (fixture_.Folder() / L"adhan.mp3").wstring();
  const std::wstring picture = (pictures / L"dome.jpg").wstring();
  for (const std::wstring& file : {sound, picture}) std::ofstream(std::filesystem::path(file)) << "x";
  DialogShown soundShown, pictureShown, againShown;
  LookAfter(200, [&] {
    AdhanSoundWindow::Window& w = *alarms->adhanSoundWindow.Controls();
    soundShown = Browse(w.BrowseSoundButton, sound);
    EXPECT_EQ(w.SoundFile.Text(), sound);
    pictureShown = Browse(w.BrowsePictureButton, picture);
    EXPECT_EQ(w.PictureFile.Text(), picture);
    // The third dialog is the sound button's again, yet it must open on the picture: the last file
    // is shared by both buttons, while caption and types stay with each button.
    againShown = Browse(w.BrowseSoundButton, sound);
    w.OkButton.Click();
  });
  alarms->adhanSoundWindow.ShowModal();
  EXPECT_EQ(soundShown.caption, kSoundDialogTitle);
  // A filter's first description (up to its first null) is the type the dialog offers first.
  EXPECT_EQ(soundShown.type, std::wstring(kSoundFilter));
  EXPECT_EQ(soundShown.name, L"");
  EXPECT_FALSE(soundShown.readOnlyBox);
  EXPECT_EQ(pictureShown.caption, kPictureDialogTitle);
  EXPECT_EQ(pictureShown.type, std::wstring(kPictureFilter));
  EXPECT_EQ(pictureShown.name, L"adhan.mp3");
  EXPECT_EQ(pictureShown.folder, fixture_.Folder().wstring());
  EXPECT_EQ(againShown.caption, kSoundDialogTitle);
  EXPECT_EQ(againShown.name, L"dome.jpg");
  EXPECT_EQ(againShown.folder, pictures.wstring());
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Sound", L"?"), sound);
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Pic", L"?"), picture);
}

}  // namespace
}  // namespace prayer
