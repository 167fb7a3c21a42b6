#pragma once
// A main window with the prayer panel and its alarms, against a stand-in player, a memory settings store, a
// fixed local time, a Delay clock on which the alarms' waits end at once, the fixture database, and posts caught
// as the plain text of their RTF.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/TextDatabase.h"
#include "support/FakeDelayClock.h"
#include "support/FixtureDatabase.h"
#include "support/StandInMediaPlayer.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayerAlarms.h"
#include "settings/MemorySettingsStore.h"
#include "ui/Form.h"
#include "ui/RichTextBox.h"
#include "ui/Timer.h"

namespace prayer {

struct Posted {
  std::wstring text;
  COLORREF firstColour;
  bool bold;
};

class PrayerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / "tovimo-prayer";
    std::filesystem::create_directories(folder_);
    std::error_code error;
    std::filesystem::copy_file(support::FixtureDatabasePath(), folder_ / "Tovimo.dll",
                               std::filesystem::copy_options::overwrite_existing, error);
    database_ = std::make_unique<db::TextDatabase>(db::TextDatabasePath(folder_.wstring()));
    database_->Open(L"");
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 900, 500}, .rightToLeft = true}));
    main.Show();
    ASSERT_TRUE(panel.Create(main.hwnd(), {0, 0, 900, 480}));
    panel.form().Show();
    reader.Create({main.hwnd(), {0, 0, 10, 10}, false});
    alarms = std::make_unique<PrayerAlarms>(PrayerAlarmsContext{
        .panel = panel,
        .store = store,
        .adhanPlayer = player,
        .mainWindow = main.hwnd(),
        .programFolder = L"C:\\Tovimo",
        .connection = database_->connection(),
        .recordset = database_->prayer,
        .post = [this](std::wstring_view rtf) { Catch(rtf); },
        .switchClockTimer = [this](bool on) { timers[5] = on; },
        .switchCountdownTimer = [this](int prayer, bool on) { timers[6 + prayer] = on; },
        .designators = {},
        .localTime = [this] { return now; },
        .delayClock = delayClock,
    });
  }

  void TearDown() override {
    alarms.reset();
  }

  void Catch(std::wstring_view rtf) {
    std::string bytes(rtf.begin(), rtf.end());
    reader.SetRtf(bytes);
    reader.SetSelStart(0);
    reader.SetSelLength(1);
    posts.push_back({reader.Text(), reader.SelColor(), reader.SelBold()});
    if (onPost) onPost();
  }

  void Mecca() {
    panel.PrayerLatitude.SetText(L"21.4225");
    panel.PrayerLongitude.SetText(L"39.8262");
    panel.PrayerTimeZone.SetText(L"3");
  }

  void At(int year, int month, int day, int hour, int minute) { now = {year, month, day, hour, minute, 0}; }

  // Lets window events run for the given real milliseconds (timers of the windows included).
  static void Pump(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }

  // Runs look once after the given milliseconds, also while an alarm's wait keeps the test's Pump busy.
  void LookAfter(int milliseconds, std::function<void()> look) {
    auto& timer = *lookTimers.emplace_back(std::make_unique<tovimo::ui::Timer>());
    timer.SetInterval(milliseconds);
    timer.onTick = [&timer, look = std::move(look)] {
      timer.SetEnabled(false);
      look();
    };
    timer.SetEnabled(true);
  }

  std::filesystem::path folder_;
  std::unique_ptr<db::TextDatabase> database_;
  FakeDelayClock delayClock;
  settings::MemorySettingsStore store;
  media::StandInMediaPlayer player;
  tovimo::ui::Form main;
  PrayerPanel panel;
  tovimo::ui::RichTextBox reader;
  LocalDateTime now{2012, 6, 1, 12, 0, 0};
  std::map<int, bool> timers;  // by the main window's index: the clock 5, the countdowns 6 to 10
  std::vector<Posted> posts;
  std::function<void()> onPost;
  std::unique_ptr<PrayerAlarms> alarms;
  std::vector<std::unique_ptr<tovimo::ui::Timer>> lookTimers;
};

}  // namespace prayer
