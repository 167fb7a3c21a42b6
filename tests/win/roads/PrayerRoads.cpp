// The prayer times' roads: a city chosen in the settings window gives the tab its times and countdowns, and the
// clock reaching a prayer time sounds the adhan and announces it in the room, then the alarms go on.
#include "RoadFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "posting/styles/ToolTips.h"
#include "prayer/PrayerTexts.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "support/RunningClock.h"
#include "support/controls/PrayerPanelControls.h"

namespace roads {
namespace {

constexpr int kPrayerTab = 5;

class PrayerRoads : public RoadTest {
 protected:
  support::PrayerPanelControls tab() { return support::PrayerPanelControls(main().prayerPanel); }
  // A time as the person reads it: with the designators of the user's locale.
  static std::wstring Am(const wchar_t* time) { return time + (L" " + prayer::UserDesignators().am); }
  static std::wstring Pm(const wchar_t* time) { return time + (L" " + prayer::UserDesignators().pm); }
  static bool ShownWindowCaptioned(const wchar_t* caption) {
    HWND window = FindWindowW(nullptr, caption);
    return window && IsWindowVisible(window);
  }
  // The place chosen in an earlier run, as the settings store keeps it; the alerts start off.
  void StorePlace(const wchar_t* city, const wchar_t* latitude, const wchar_t* longitude, const wchar_t* zone) {
    store.Write(settings::kApplicationKey, L"ing", L"Check2", L"0");
    store.Write(settings::kApplicationKey, L"setting", L"texcvt24", city);
    store.Write(settings::kApplicationKey, L"setting", L"Text18(5)", latitude);
    store.Write(settings::kApplicationKey, L"setting", L"Text18(4)", longitude);
    store.Write(settings::kApplicationKey, L"setting", L"Text18(6)", zone);
  }
  // Runs the person's steps once a modal window is up: its loop runs them.
  void WhileModal(std::function<void()> steps) {
    pending_ = std::move(steps);
    SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) CALLBACK {
      KillTimer(nullptr, id);
      auto steps = std::move(current_->pending_);
      steps();
    });
    current_ = this;
  }
  // The place boxes, and the six times the tab shows, sunrise second.
  std::vector<std::wstring> ShownPlace() {
    return {tab().PrayerLatitude.Text(), tab().PrayerLongitude.Text(), tab().PrayerTimeZone.Text()};
  }
  std::vector<std::wstring> ShownTimes() {
    return {tab().FajrTime.Text(),    tab().SunriseTime.Text(), tab().DhuhrTime.Text(),
            tab().AsrTime.Text(),     tab().MaghribTime.Text(), tab().IshaTime.Text()};
  }
  // Opens the settings window with its button, chooses the country and the city as the person does, computes
  // and leaves; whether the window was shown.
  bool ChooseCity(const wchar_t* country, const wchar_t* city) {
    bool shown = false;
    WhileModal([&shown, this, country, city] {
      shown = ShownWindowCaptioned(prayer::kPrayerAlarmSettingsCaption);
      auto& w = *main().prayerAlarms->alarmSettingsWindow.Controls();
      Choose(w.CountryChooser, country);
      Choose(w.CityChooser, city);
      Click(w.ComputeTimesButton);
      Click(w.ExitButton);
    });
    Click(tab().PrayerSettingsButton);
    return shown;
  }
  std::function<void()> pending_;
  static inline PrayerRoads* current_ = nullptr;
};

TEST_F(PrayerRoads, DelhiChosenInTheSettingsWindowGivesTheTabItsTimesCountingDown) {
  localTime = [] { return prayer::LocalDateTime{2026, 12, 14, 4, 0, 0}; };
  store.Write(settings::kApplicationKey, L"ing", L"Check2", L"1");
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  EXPECT_TRUE(ChooseCity(L"الهند", L"دلهي"));
  EXPECT_EQ(ShownPlace(), (std::vector<std::wstring>{L"28.6139", L"77.209", L"5.5"}));
  // The countdowns follow at the clock's next ticks (100 ms each), later on a busy machine.
  PumpUntil([this] { return tab().FajrCountdown.Text() == L"01:34" && tab().IshaCountdown.Text() == L"14:48"; });
  // Within a minute of NOAA's solar equations for 14 December 2026 (05:34.1, 12:15.7, 15:07.1, 17:25.9, 18:47.7).
  EXPECT_EQ(ShownTimes(), (std::vector<std::wstring>{Am(L"05:34"), Am(L"07:05"), Pm(L"12:16"), Pm(L"03:07"),
                                                     Pm(L"05:26"), Pm(L"06:48")}));
  EXPECT_EQ(tab().PrayerClock.Text(), Am(L"04:00"));
  EXPECT_EQ(tab().PrayerDate.Text(), L"14/12/2026");
  EXPECT_EQ(tab().FajrCountdown.Text(), L"01:34");
  EXPECT_EQ(tab().IshaCountdown.Text(), L"14:48");
}

TEST_F(PrayerRoads, AFirstStartShowsCairosPlaceAndTimesAtOnce) {
  localTime = [] { return prayer::LocalDateTime{2026, 12, 14, 4, 0, 0}; };
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  EXPECT_EQ(tab().PrayerCity.Text(), prayer::kDefaultPrayerCity);
  EXPECT_EQ(tab().PrayerLatitude.Text(), L"30.0444");
  EXPECT_EQ(tab().PrayerLongitude.Text(), L"31.2357");
  EXPECT_EQ(tab().PrayerTimeZone.Text(), L"2");
  // The zone box tells which offset to type: the one the computer's clock keeps now.
  EXPECT_EQ(posting::ToolTipText(tab().toolTips, tab().PrayerTimeZone.hwnd()), prayer::kTimeZoneTip);
  Pump(500);
  // Cairo on 14 December 2026: the same computation as the settings window's, within a minute of the
  // almanac's 05:11 and 04:59.
  EXPECT_EQ(tab().FajrTime.Text(), Am(L"05:10"));
  EXPECT_EQ(tab().MaghribTime.Text(), Pm(L"04:57"));
}

TEST_F(PrayerRoads, ACityWithoutARowLeavesThePlaceEmpty) {
  store.Write(settings::kApplicationKey, L"setting", L"texcvt24", L"مدينة بلا صف");
  Start();
  EXPECT_EQ(tab().PrayerLatitude.Text(), L"");
  EXPECT_EQ(tab().PrayerLongitude.Text(), L"");
  EXPECT_EQ(tab().PrayerTimeZone.Text(), L"");
}

TEST_F(PrayerRoads, OsloChosenInTheSettingsWindowGivesItsWinterTimes) {
  localTime = [] { return prayer::LocalDateTime{2026, 12, 14, 10, 0, 0}; };
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  ChooseCity(L"النرويج", L"أوسلو");
  EXPECT_EQ(tab().FajrTime.Text(), Am(L"06:15"));
  EXPECT_EQ(tab().SunriseTime.Text(), Am(L"09:12"));
  EXPECT_EQ(tab().IshaTime.Text(), Pm(L"05:51"));
}

TEST_F(PrayerRoads, ApiaChosenInTheSettingsWindowShowsAllSixTimesOfItsOwnDate) {
  // East of the date line: 10:00 on 14 December in Apia is 21:00 on the 13th at Greenwich.
  localTime = [] { return prayer::LocalDateTime{2026, 12, 14, 10, 0, 0}; };
  store.Write(settings::kApplicationKey, L"ing", L"Check2", L"1");
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  ChooseCity(L"ساموا", L"آبيا");
  EXPECT_EQ(ShownPlace(), (std::vector<std::wstring>{L"-13.8333", L"-171.7333", L"13"}));
  PumpUntil([this] { return tab().DhuhrCountdown.Text() == L"02:21" && tab().MaghribCountdown.Text() == L"08:49"; });
  // Within a minute of NOAA's solar equations for 14 December 2026 in Apia (04:26.6, 05:53.3, 12:21.3, 15:46.9,
  // 18:49.5, 20:06.6).
  EXPECT_EQ(ShownTimes(), (std::vector<std::wstring>{Am(L"04:27"), Am(L"05:53"), Pm(L"12:21"), Pm(L"03:47"),
                                                     Pm(L"06:49"), Pm(L"08:07")}));
  EXPECT_EQ(tab().PrayerDate.Text(), L"14/12/2026");
  EXPECT_EQ(tab().DhuhrCountdown.Text(), L"02:21");
  EXPECT_EQ(tab().MaghribCountdown.Text(), L"08:49");
}

TEST_F(PrayerRoads, MaghribSoundsTheAdhanAnnouncesItInTheRoomAndTheAlarmsGoOn) {
  // The alerts start off, so the adhan waits for the person to switch them on in the room.
  StorePlace(L"مكة", L"21.4225", L"39.8262", L"3");
  // The day's clock runs with the alarms' steady clock, a minute in five seconds, from 18:59 when the alerts go on:
  // fast enough for the window's minute to pass within the wait for the posts, slow enough that a busy machine's
  // late timer does not take the announcement past its catch-up.
  RunningClock clock(12);
  delayClock = &clock;
  double switchedOn = 0;
  localTime = [&clock, &switchedOn] {
    const int seconds = 18 * 3600 + 59 * 60 + static_cast<int>(clock.Now() - switchedOn);
    return prayer::LocalDateTime{2012, 6, 1, seconds / 3600, seconds / 60 % 60, seconds % 60};
  };
  StartInRoom(L"Adhan");
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  switchedOn = clock.Now();
  Click(tab().PrayerAlertEnabled);
  const auto posts = WaitForPosts(2);
  ASSERT_GE(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"(O) (sr) حان الآن موعد أذان المغـرب حسب توقيت مكة (sr) (O)");
  ASSERT_FALSE(posts[0].runs.empty());
  EXPECT_EQ(posts[0].runs[0].colour, 0xFF0000L);
  EXPECT_TRUE(posts[0].runs[0].bold);
  EXPECT_EQ(posts[0].runs[0].size, 10);
  EXPECT_EQ(posts[1].text, L"(O)  تنبيه: صلاة العشــاء الساعة " + Pm(L"08:21") + L" (O) ");
  Pump(500);
  EXPECT_TRUE(IsWindowVisible(main().hwnd())) << "the main window did not come back";
  EXPECT_EQ(adhanPlayer->Url(), ProgramFolder() + L"\\2.mp3");
}

TEST_F(PrayerRoads, UshuaiasIshaPastMidnightIsShownAndItsAdhanSoundsThatNight) {
  StorePlace(L"أوشوايا", L"-54.8", L"-68.3", L"-3");
  prayer::LocalDateTime now{2026, 12, 14, 23, 50, 0};
  localTime = [&now] { return now; };
  StartInRoom(L"Ushuaia");
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  Click(tab().PrayerAlertEnabled);
  PumpUntil([this] { return !tab().IshaCountdown.Text().empty(); });
  // Within a minute of NOAA's solar equations: the sun is 17.5 degrees down only four minutes after midnight.
  EXPECT_EQ(tab().MaghribTime.Text(), Pm(L"10:06"));
  EXPECT_EQ(tab().IshaTime.Text(), Am(L"12:04"));
  EXPECT_EQ(tab().IshaCountdown.Text(), L"00:14");

  // Past midnight the frame shows the new date's Isha, a minute later, which belongs to the next night; the adhan
  // is this night's, at the 12:04 AM shown before midnight.
  now = {2026, 12, 15, 0, 3, 30};
  for (int waited = 0; waited < 5000 && tab().IshaTime.Text() != Am(L"12:05"); waited += 50) Pump(50);
  EXPECT_EQ(tab().IshaTime.Text(), Am(L"12:05"));
  EXPECT_TRUE(client.Posts().empty());
  now = {2026, 12, 15, 0, 4, 0};
  const auto posts = WaitForPosts(1);
  ASSERT_GE(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, prayer::kPostStart + std::wstring(prayer::kAdhanCaption) + L" " +
                               prayer::kAdhanPrayerNames[4] + prayer::kByTimeOf + L"أوشوايا" + prayer::kAdhanPostEnd);
  EXPECT_EQ(adhanPlayer->Url(), ProgramFolder() + L"\\2.mp3");
}

// Kiritimati on 28 April 2025 at 03:59 PM: at the zone 1, Fajr's early warning. The person types "1" over the zone
// on the way to "14", opens the settings window and leaves it without a city, then types on where he was.
TEST_F(PrayerRoads, TheSettingsWindowOpenedWhileTheZoneIsHalfTypedBringsNoAlarmOfIt) {
  StorePlace(L"كيريتيماتي", L"1.87", L"-157.4", L"14");
  store.Write(settings::kApplicationKey, L"ing", L"Check2", L"1");
  localTime = [] { return prayer::LocalDateTime{2025, 4, 28, 15, 59, 0}; };
  StartInRoom(L"Kiritimati");
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  Click(tab().PrayerTimeZone);
  TypeOver(tab().PrayerTimeZone, L"1");
  WhileModal([this] {
    // The alarms' timer runs meanwhile.
    Pump(1500);
    Click(main().prayerAlarms->alarmSettingsWindow.Controls()->ExitButton);
  });
  Click(tab().PrayerSettingsButton);
  // The focus is not put back into the box: he clicks back in it.
  EXPECT_NE(GetFocus(), tab().PrayerTimeZone.hwnd());
  Click(tab().PrayerTimeZone);
  Type(tab().PrayerTimeZone, L"4");
  PressEnter(tab().PrayerTimeZone);
  Pump(1500);
  EXPECT_EQ(ShownPlace(), (std::vector<std::wstring>{L"1.87", L"-157.4", L"14"}));
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_FALSE(main().prayerAlarms->alertWindow.Loaded());
}

// Alexandria's place, and Cairo chosen in the settings window, open from 06:57:40 PM to 06:59:10 PM across Cairo's
// Maghrib (06:58 PM): its adhan is announced as the window closes, late within the catch-up, and only once.
TEST_F(PrayerRoads, ACityChosenAcrossItsMaghribAnnouncesItOnce) {
  StorePlace(L"الإسكندرية", L"31.2001", L"29.9187", L"2");
  store.Write(settings::kApplicationKey, L"ing", L"Check2", L"1");
  // The day's clock runs with the alarms' steady clock, a minute in ten seconds.
  RunningClock clock(6);
  delayClock = &clock;
  const auto local = [&clock] { return 18 * 3600 + 57 * 60 + 40 + static_cast<int>(clock.Now()); };
  localTime = [&local] {
    const int seconds = local();
    return prayer::LocalDateTime{2025, 7, 14, seconds / 3600, seconds / 60 % 60, seconds % 60};
  };
  StartInRoom(L"Alexandria");
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  WhileModal([this, &local] {
    auto& w = *main().prayerAlarms->alarmSettingsWindow.Controls();
    Choose(w.CountryChooser, L"مصر");
    PumpUntil([&local] { return local() >= 18 * 3600 + 59 * 60 + 10; }, 30000);
    Choose(w.CityChooser, L"القاهرة");
    Click(w.ExitButton);
  });
  Click(tab().PrayerSettingsButton);
  EXPECT_EQ(ShownPlace(), (std::vector<std::wstring>{L"30.0444", L"31.2357", L"2"}));
  const auto posts = WaitForPosts(1);
  ASSERT_GE(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, prayer::kPostStart + std::wstring(prayer::kAdhanCaption) + L" " +
                               prayer::kAdhanPrayerNames[3] + prayer::kByTimeOf + L"الإسكندرية" +
                               prayer::kAdhanPostEnd);
  // Past its window's re-arm, nothing of Maghrib has come again.
  PumpUntil([&local] { return local() >= 19 * 3600 + 30; }, 30000);
  std::size_t adhans = 0;
  for (const auto& post : client.Posts()) adhans += post.text.find(prayer::kAdhanCaption) != std::wstring::npos;
  EXPECT_EQ(adhans, 1u);
}

// The person types "3" over Cairo's latitude and closes the program: the next start has Cairo's place. Then he types
// "31.2001abc" and clicks the city box: he is told beside the boxes that it is no place, and the close saves Cairo's
// place again, so the next start has its times. A latitude finished with Enter is saved.
TEST_F(PrayerRoads, TheCloseSavesOnlyAPlaceTheNextStartCountsWith) {
  StorePlace(L"القاهرة", L"30.0444", L"31.2357", L"2");
  localTime = [] { return prayer::LocalDateTime{2026, 12, 14, 4, 0, 0}; };
  const auto savedLatitude = [this] { return store.Read(settings::kApplicationKey, L"setting", L"Text18(5)", L""); };
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  Click(tab().PrayerLatitude);
  TypeOver(tab().PrayerLatitude, L"3");
  SendMessageW(main().hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(savedLatitude(), L"30.0444");

  form.reset();
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  EXPECT_EQ(ShownPlace(), (std::vector<std::wstring>{L"30.0444", L"31.2357", L"2"}));
  Click(tab().PrayerLatitude);
  TypeOver(tab().PrayerLatitude, L"31.2001abc");
  Click(tab().PrayerCity);
  EXPECT_EQ(tab().PlaceNotice.Text(), prayer::kNoPlaceNotice);
  SendMessageW(main().hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(savedLatitude(), L"30.0444");

  form.reset();
  Start();
  ShowTab(shell::kFeatureTabs[kPrayerTab]);
  EXPECT_EQ(ShownPlace(), (std::vector<std::wstring>{L"30.0444", L"31.2357", L"2"}));
  EXPECT_EQ(tab().PlaceNotice.Text(), L"");
  // The alarms count with it: switched on, they count down to its Fajr of 05:10 AM.
  Click(tab().PrayerAlertEnabled);
  PumpUntil([this] { return tab().FajrCountdown.Text() == L"01:10"; });
  EXPECT_EQ(tab().FajrTime.Text(), Am(L"05:10"));
  EXPECT_EQ(tab().FajrCountdown.Text(), L"01:10");
  Click(tab().PrayerLatitude);
  TypeOver(tab().PrayerLatitude, L"21.4225");
  PressEnter(tab().PrayerLatitude);
  SendMessageW(main().hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(savedLatitude(), L"21.4225");
}

}  // namespace
}  // namespace roads
