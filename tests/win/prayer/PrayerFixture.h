#pragma once
// A main window with the prayer panel and its alarms, connected as the main window connects them, against a
// stand-in player, a memory settings store, a fixed local time, a steady clock for the alarms' schedule that the
// test moves on, a copy of the fixture database, the main window's timers (their ticks left to the tests) and a
// room of the chat-client stand-in that the posts go to.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "prayer/LocalClock.h"
#include "prayer/PrayerAlarms.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"
#include "support/ChosenDelayClock.h"
#include "support/FakeDelayClock.h"
#include "support/FixtureStandInTest.h"
#include "support/controls/PrayerPanelControls.h"
#include "ui/Timer.h"

namespace prayer {

struct Posted {
  std::wstring text;
  COLORREF firstColour;
  bool bold;
};

// The user's regional designators before and after noon, set as the user would set them in the regional
// settings, and put back when it goes.
class RegionalDesignators {
 public:
  RegionalDesignators(const wchar_t* am, const wchar_t* pm) : am_(Read(LOCALE_S1159)), pm_(Read(LOCALE_S2359)) {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S1159, am);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S2359, pm);
  }
  ~RegionalDesignators() {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S1159, am_.c_str());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S2359, pm_.c_str());
  }
  RegionalDesignators(const RegionalDesignators&) = delete;
  RegionalDesignators& operator=(const RegionalDesignators&) = delete;

 private:
  static std::wstring Read(LCTYPE type) {
    wchar_t text[16] = {};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16) ? text : L"";
  }
  std::wstring am_, pm_;
};

inline const PlaceTexts kMecca{L"21.4225", L"39.8262", L"3"};
inline const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};
// The noon sun barely clears the horizon on 26 November 2025: Asr's shadow comes in Dhuhr's minute, 12:35 PM.
inline const PlaceTexts kMurmansk{L"68.9585", L"33.0827", L"3"};
// The midnight sun on 15 June 2025: no Fajr, Maghrib nor Isha.
inline const PlaceTexts kTromso{L"69.65", L"18.96", L"1"};

// Made before the fixture's window, which measures the alarms' waits with them.
struct AlarmClocks {
  FakeDelayClock delayClock;
  // The steady clock the alarms read: delayClock unless a test chooses the real one.
  support::ChosenDelayClock alarmsClock{delayClock};
};

class PrayerFixture : protected AlarmClocks, public FixtureStandInTest {
 protected:
  PrayerFixture() : FixtureStandInTest("prayer-", alarmsClock) {}

  void SetUp() override {
    FixtureStandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 900, 500}, true));
    ASSERT_TRUE(panel.Create(main.hwnd(), {0, 0, 900, 480}));
    panel.form().Show();
    OpenAttachedRoom(L"Prayer");
    state.onPosted = [this](std::wstring_view, bridge::PostOrigin, const bridge::InputBoxAroundPost&) {
      ++posted;
      if (onPost) onPost();
    };
    window.parts.localTime = [this] { return runningTime ? runningTime() : now; };
    window.parts.features.prayer = &panel;
    window.parts.features.timers = &timers;
    // The timers switch as connected; the fixture also notes each switch.
    auto context = shell::PrayerAlarmsContextOf(window.parts, panel);
    context.switchClockTimer = [this, connected = context.switchClockTimer](bool on) {
      switched[shell::kPrayerClockTimer] = on;
      connected(on);
    };
    context.switchCountdownTimer = [this, connected = context.switchCountdownTimer](int prayer, bool on) {
      switched[shell::kFajrCountdownTimer + prayer] = on;
      connected(prayer, on);
    };
    if (writtenTimes) context.alarmTimes = [this](std::int64_t) -> const AdhanTimes& { return *writtenTimes; };
    alarms = std::make_unique<PrayerAlarms>(std::move(context));
    window.parts.features.prayerAlarms = alarms.get();
  }

  void TearDown() override {
    window.parts.features = {};
    alarms.reset();
  }

  // The room's posts as the stand-in got them: the text, and the colour and weight of its first character.
  std::vector<Posted> Posts() {
    std::vector<Posted> posts;
    for (const fakeclient::PostRecord& record : client.Posts()) {
      const bool formatted = !record.runs.empty() && record.runs.front().start == 0;
      posts.push_back({record.text, formatted ? static_cast<COLORREF>(record.runs.front().colour) : CLR_INVALID,
                       formatted && record.runs.front().bold});
    }
    return posts;
  }

  // Whether the main window's timer at index is on: the clock 5, the countdowns 6 to 10.
  bool TimerOn(int index) { return timers[index].Enabled(); }

  void Place(const PlaceTexts& place) {
    controls.PrayerLatitude.SetText(place.latitude);
    controls.PrayerLongitude.SetText(place.longitude);
    controls.PrayerTimeZone.SetText(place.zone);
  }
  // Mecca on 1 June 2012: Fajr 04:06 AM, Dhuhr 12:19 PM, Asr 03:35 PM, Maghrib 06:59 PM, Isha 08:21 PM.
  void Mecca() { Place(kMecca); }

  void At(int year, int month, int day, int hour, int minute) { now = {year, month, day, hour, minute, 0}; }

  // A tick of the prayer clock, then one of the alarms' schedule.
  void Tick() {
    alarms->CheckPrayerAlerts();
    alarms->RunAlarmSchedule();
  }
  // Moves the schedule's clock on by the seconds, one at a time, taking the steps due and letting window events
  // run between.
  void RunAlarms(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      delayClock.Advance(1);
      alarms->RunAlarmSchedule();
      Pump(20);
    }
  }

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

  // The tests' times are written with "AM" and "PM", the user's choice here.
  RegionalDesignators designators{L"AM", L"PM"};
  settings::MemorySettingsStore& store = window.store;
  media::StandInMediaPlayer& player = window.adhan;
  tovimo::ui::Form& main = window.main;
  PrayerPanel panel;
  support::PrayerPanelControls controls{panel};
  shell::FeatureTimers timers;
  std::map<int, bool> switched;  // by the main window's index: each timer the alarms switched, as last switched
  LocalDateTime now{2012, 6, 1, 12, 0, 0};
  // When set, the local time the alarms read instead of now.
  std::function<LocalDateTime()> runningTime;
  int posted = 0;  // the program's posts so far, counted as each goes to the room
  std::function<void()> onPost;
  // When set before the set-up, the times the alarms count with on every date, whatever the place.
  std::optional<AdhanTimes> writtenTimes;
  std::unique_ptr<PrayerAlarms> alarms;
  std::vector<std::unique_ptr<tovimo::ui::Timer>> lookTimers;
};

}  // namespace prayer
