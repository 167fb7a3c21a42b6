// The prayer-alarm settings window and the adhan sound options window.
#include "PrayerFixture.h"

#include "prayer/PrayerTexts.h"
#include "shell/ShellTexts.h"
#include "ui/ApplicationTitle.h"

namespace prayer {
namespace {

class SettingsWindowsTest : public PrayerFixture {
 protected:
  PrayerAlarmSettingsWindow::Window& Hidden() {
    alarms->alarmSettingsWindow.SendToRoom();
    return *alarms->alarmSettingsWindow.Controls();
  }
  static std::vector<std::wstring> Items(const tovimo::ui::ComboBox& box) {
    std::vector<std::wstring> items;
    for (int i = 0; i < box.Count(); ++i) items.push_back(box.Item(i));
    return items;
  }
  static void Choose(tovimo::ui::ComboBox& box, const std::wstring& text) {
    for (int i = 0; i < box.Count(); ++i)
      if (box.Item(i) == text) box.SetSelectedIndex(i);
  }
  // Runs steps while the window is shown modally, as the user would.
  void WhileShown(std::function<void()> steps) {
    LookAfter(200, std::move(steps));
    alarms->alarmSettingsWindow.ShowModal();
  }
};

TEST_F(SettingsWindowsTest, ACountryListsItsCitiesInTableOrderAndACityGivesItsPlace) {
  PrayerAlarmSettingsWindow::Window& w = Hidden();
  EXPECT_FALSE(IsWindowVisible(w.form.hwnd()));
  ASSERT_GE(w.CountryChooser.Count(), 15);
  EXPECT_EQ(w.CountryChooser.Item(0), L"السعودية");
  Choose(w.CountryChooser, L"مصر");
  Choose(w.CountryChooser, L"السعودية");
  EXPECT_EQ(Items(w.CityChooser), (std::vector<std::wstring>{L"مكة المكرمة", L"المدينة المنورة", L"الرياض", L"جدة"}));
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
  Choose(w.CityChooser, L"سانت جونز (St. John's)");
  EXPECT_EQ(w.CityLatitude.Text(), L"47.5667");
  EXPECT_EQ(w.CityTimeZone.Text(), L"-3.5");
}

TEST_F(SettingsWindowsTest, NoCityShowsTheMessageAndChangesNothing) {
  std::wstring message;
  bool computed = true;
  WhileShown([&] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    Choose(w.CountryChooser, L"مصر");
    const std::wstring before = w.TimeLabels[1].Text();
    LookAfter(300, [&] {
      HWND box = FindWindowW(L"#32770", tovimo::ui::kApplicationTitle);
      wchar_t text[200] = {};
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
  At(2012, 6, 1, 10, 0);
  WhileShown([&] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    Choose(w.CountryChooser, L"السعودية");
    Choose(w.CityChooser, L"مكة المكرمة");
    w.SendToRoomBox.SetChecked(false);
    w.ComputeTimesButton.Click();
    EXPECT_EQ(w.TimeLabels[1].Text(), L"04:06 AM");
    EXPECT_EQ(w.TimeLabels[2].Text(), L"05:38 AM");
    w.ExitButton.Click();
  });
  EXPECT_FALSE(alarms->alarmSettingsWindow.Loaded());
  auto stored = [&](const wchar_t* key) { return store.Read(L"Tovimo", L"SETTING", key, L"?"); };
  EXPECT_EQ(stored(L"form5.combo1.text"), L"السعودية");
  EXPECT_EQ(stored(L"form5.combo2.text"), L"مكة المكرمة");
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

TEST_F(SettingsWindowsTest, AHiddenReadGivesTheStoredSwitchesOrOn) {
  EXPECT_TRUE(alarms->alarmSettingsWindow.SendToRoom());
  EXPECT_TRUE(alarms->alarmSettingsWindow.EarlyAndIqama());
  EXPECT_FALSE(IsWindowVisible(alarms->alarmSettingsWindow.Controls()->form.hwnd()));
}

TEST_F(SettingsWindowsTest, StoredSwitchesOffAreReadHidden) {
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
    EXPECT_FALSE(IsWindowVisible(w.ApplyButton.hwnd()) && w.ApplyButton.Bounds().y < w.form.ClientSize().cy);
    w.SoundFile.SetText(L"typed by hand.wav");
    w.CancelButton.Click();
  });
  alarms->adhanSoundWindow.ShowModal();
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Sound", L""), L"D:\\old.mp3");
  LookAfter(200, [&] {
    AdhanSoundWindow::Window& w = *alarms->adhanSoundWindow.Controls();
    EXPECT_EQ(w.SoundFile.Text(), L"D:\\old.mp3");
    w.SoundFile.SetText(L"");
    w.OkButton.Click();
  });
  alarms->adhanSoundWindow.ShowModal();
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Sound", L"?"), L"");
  EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"Pic", L"?"), L"");
}

}  // namespace
}  // namespace prayer
