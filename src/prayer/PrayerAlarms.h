#pragma once
// The prayer clock and its alarms, as the main window runs them: the recompute of the day's times, the clock
// tick, the five countdowns (each on a timer of the main window's), the alarms' schedule on a timer of its own, which
// opens the adhan window and the five-minutes window, posts their announcements and re-arms the clock after them,
// and the settings and sound windows.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "media/MediaPlayer.h"
#include "prayer/AlarmPlaceRule.h"
#include "prayer/AlarmSchedule.h"
#include "prayer/AlarmWatch.h"
#include "prayer/AlertsDue.h"
#include "prayer/ClockText.h"
#include "prayer/DayTimes.h"
#include "prayer/FocusWatch.h"
#include "prayer/PrayerAlarmSettingsWindow.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"
#include "prayer/PrayerPanel.h"
#include "prayer/AdhanSoundWindow.h"
#include "prayer/AdhanWindow.h"
#include "prayer/PrayerSoonWindow.h"
#include "settings/SettingsStore.h"
#include "ui/DelayClock.h"
#include "ui/RichTextBox.h"
#include "ui/Timer.h"

namespace prayer {

struct PrayerAlarmsContext {
  PrayerPanel& panel;
  settings::SettingsStore& store;
  media::MediaPlayer& adhanPlayer;
  HWND mainWindow;
  std::wstring programFolder;
  // The settings window's countries and cities are read through recordset on connection.
  db::Connection& connection;
  db::Recordset& recordset;
  // PostToRoom with a composed box's RTF.
  std::function<void(std::wstring_view rtf)> post;
  // Switch the clock's timer, and the countdown timer of a prayer (0 Fajr .. 4 Isha), on or off.
  std::function<void(bool on)> switchClockTimer;
  std::function<void(int prayer, bool on)> switchCountdownTimer;
  Designators designators;
  // The local date and time the clock and the settings window read; the system's when empty.
  LocalTimeSource localTime;
  // The steady clock the alarms' schedule keeps its due times on.
  tovimo::ui::DelayClock& delayClock;
  // The times the alarms count with on a local date; the computation's for the frame's place when empty.
  TimesOfDay alarmTimes = {};
};

// The user's designators for before and after noon; "AM" and "PM" where the locale has none.
Designators UserDesignators();

class PrayerAlarms {
 public:
  explicit PrayerAlarms(PrayerAlarmsContext context);
  ~PrayerAlarms();

  // ComputeButton, and the changes of PrayerDate and PrayerClock.
  void UpdatePrayerTimes();
  // The start-up's place of the city shown, while no place box holds anything.
  void FillCityPlace();
  // The clock's tick: the date, the clock text, and the countdowns' timers on.
  void CheckPrayerAlerts();
  // A countdown's tick: the time left to prayer (0 Fajr .. 4 Isha) from the clock and the date the frame shows, by
  // the alarms' times; any other number does nothing.
  void CountdownToPrayer(int prayer);
  // The schedule's tick: the alarms come due since the last look, each once a night, then the steps due, in order.
  void RunAlarmSchedule();
  // The close: the place boxes get the place the next start is to count with (AlarmPlaceRule::PlaceToSave).
  void WritePlaceToSave();

  PrayerAlarmSettingsWindow alarmSettingsWindow;
  AdhanSoundWindow adhanSoundWindow;
  AdhanWindow adhanWindow;
  PrayerSoonWindow alertWindow;

 private:
  // The times of the place the user finished typing in the frame on the date `day`, as the computation gives them
  // (unless the context gives its own); the time labels only show them.
  const AdhanTimes& TimesOf(std::int64_t day);
  // The user's acts on the place boxes and the settings button, fed to the rule.
  void WatchPlaceBoxes();
  FocusTaker FocusTakerOf(HWND taker) const;
  void ShowPlaceNotice();
  void ShowMainWindowAgain();
  double LocalNow();
  void OpenAlarmWindow(const Alarm& alarm);
  void StartAdhanWindow();
  void AnnounceAdhan(int prayer);
  void PostReminder(const Alarm& reminder);
  void PostNextPrayerNotice(tovimo::ui::RichTextBox& box);
  void RearmPrayerAlerts(const Alarm& alarm);
  void SwitchPrayerTimers(bool on);
  void Post(tovimo::ui::RichTextBox& box);
  std::wstring AdhanSound();

  PrayerAlarmsContext context_;
  // The local minute the frame's clock shows, as AlarmWatch counts minutes; none before the clock's first tick.
  std::optional<std::int64_t> clockShown_;
  AlarmPlaceRule placeRule_;
  FocusWatch focusWatch_;
  PlaceTimes placeTimes_;
  Alarm adhanAlarm_{};  // the alarm the adhan window shows
  tovimo::ui::RichTextBox announcementBox_, reminderBox_;
  AlarmSchedule schedule_;
  tovimo::ui::Timer scheduleTimer_;
  // While alarm windows are open and not yet re-armed, the prayer clock and the countdowns stand still and the main
  // window is hidden.
  bool rearmedLast_ = false;  // the last of them is re-armed
  bool mainWasVisible_ = false;
  bool mainWasActive_ = false;  // the user was in it when the first of them hid it
};

}  // namespace prayer
