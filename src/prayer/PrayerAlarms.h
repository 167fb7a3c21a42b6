#pragma once
// The prayer clock and its alarms, as the main window runs them: the recompute of the day's times, the clock
// tick, the five countdowns (each on a timer of the main window's), the adhan window and the five-minutes window with the
// announcement and the re-arm that the main window schedules for them, and the settings and sound windows.
#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "media/MediaPlayer.h"
#include "prayer/AlarmQueue.h"
#include "prayer/AlertsDue.h"
#include "prayer/ClockText.h"
#include "prayer/DayTimes.h"
#include "prayer/PrayerAlarmSettingsWindow.h"
#include "prayer/LocalClock.h"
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
  // The clock the announcement's and the re-arming's waits are measured with.
  tovimo::ui::DelayClock& delayClock;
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
  // The clock's tick.
  void CheckPrayerAlerts();
  // A countdown's tick: the time left to prayer (0 Fajr .. 4 Isha); any other number does nothing.
  void CountdownToPrayer(int prayer);
  // The adhan window for the prayer of that name, after the adhans under way or waiting have ended.
  void ShowAdhanWindow(const std::wstring& name);

  PrayerAlarmSettingsWindow alarmSettingsWindow;
  AdhanSoundWindow adhanSoundWindow;
  AdhanWindow adhanWindow;
  PrayerSoonWindow alertWindow;

 private:
  // The times shown, as they stand for the night the clock stands in: what the adhans and the countdowns use.
  FivePrayers ShownNightTimes();
  void OpenAdhanWindow(const std::wstring& name);
  void StartAdhanWindow();
  void AnnounceAdhan();
  void PostNextPrayerNotice(tovimo::ui::RichTextBox& box);
  void OpenAlertWindow(const Reminder& reminder);
  void StartAlertWindow();
  void RearmPrayerAlerts();
  // Waits the seconds on the alarms' clock, window events running meanwhile.
  void AlarmWait(double seconds);
  void SwitchPrayerTimers(bool on);
  void HoldMainWindow();
  void ReleaseMainWindow();
  void Post(tovimo::ui::RichTextBox& box);
  std::wstring AdhanSound();

  PrayerAlarmsContext context_;
  // The date before's Isha and the date after's Fajr (AlertsDue.h), and the place and date they are computed for.
  std::optional<NeighbourTimes> neighbours_;
  std::array<std::wstring, 6> neighboursOf_;
  tovimo::ui::RichTextBox announcementBox_;
  std::wstring adhanName_;
  // Two prayers due in one minute each get their own window and posts, one after the other.
  AlarmQueue<std::wstring> adhans_;
  AlarmQueue<Reminder> alerts_;
  // Run by the main window after an alarm window loads, even once it is gone.
  tovimo::ui::Timer announceTimer_, adhanRearmTimer_, alertRearmTimer_;
  // One alarm waits at a time: a wait begun inside another's would hold that one until it ends (an adhan's
  // announcement a minute late behind the re-arm of a reminder of its minute). A timer that finds a wait under
  // way tries again at its next tick.
  bool alarmWaiting_ = false;
  int mainHolds_ = 0;
  bool mainWasVisible_ = false;
};

}  // namespace prayer
