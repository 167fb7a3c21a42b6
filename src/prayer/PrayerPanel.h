#pragma once
// The prayer times' panel of the main window: the day's times, the city and its location, the alerts and the
// timed announcements.
#include <array>
#include <functional>
#include <string>

#include "prayer/DayTimes.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/SettingBinder.h"
#include "ui/TextBox.h"

namespace support {
class PrayerPanelControls;
}

namespace prayer {

class PrayerAlarmSettingsWindow;
class PrayerAlarms;

class PrayerPanel {
 public:
  // createAnnouncements2Pace creates the second rotation's pace controls inside the rotation's frame, in the
  // page's order of controls; without it the page has none.
  bool Create(HWND parent, const tovimo::ui::Rect& bounds,
              const std::function<void(HWND page)>& createAnnouncements2Pace = {});
  tovimo::ui::Form& form() { return form_; }
  // Where the rotation's own controls (Announcements2Frame) start inside its frame, and the debate frame.
  static constexpr POINT kAnnouncements2ControlsAt{458, 284};
  static constexpr tovimo::ui::Rect kDebateFrameBounds{450, 444, 510, 140};

  // The start-up's default of an empty city box.
  void FillDefaults();
  // Names the controls that hold the prayer page's main settings.
  void BindSettings(tovimo::ui::SettingBinder& binder);
  // Today's times as shown: Fajr, Dhuhr, Asr, Maghrib and Isha.
  std::array<std::wstring, 5> TodaysPrayerTimes() const;
  // The place the latitude, longitude and zone boxes hold, and its setter.
  PlaceTexts Place() const;
  void SetPlace(const PlaceTexts& place);
  // Shows the five prayers' times in their labels.
  void ShowPrayerTimes(const DayTimes& times);

 private:
  // The page's alarms and its settings window (PrayerAlarmSettingsWindow) drive these controls; the tests reach them through their
  // own view.
  friend class PrayerAlarmSettingsWindow;
  friend class PrayerAlarms;
  friend class ::support::PrayerPanelControls;
  tovimo::ui::Label FajrTime, SunriseTime, DhuhrTime, AsrTime, MaghribTime, IshaTime;
  tovimo::ui::TextBox PrayerCity, PrayerLongitude, PrayerLatitude, PrayerTimeZone;
  // Beside the place boxes: empty, or the notice that what an edit left in them is no place.
  tovimo::ui::Label PlaceNotice;
  tovimo::ui::CheckBox PrayerAlertEnabled;

  // The prayer clock: today's date, the clock, the time left to each prayer, and the buttons of the settings and
  // adhan sound windows.
  tovimo::ui::Label PrayerDate, PrayerClock;
  tovimo::ui::TextBox FajrCountdown, DhuhrCountdown, AsrCountdown, MaghribCountdown, IshaCountdown;
  tovimo::ui::Button PrayerSettingsButton, AdhanSoundButton;
  // The elements 16 ("حساب", UpdatePrayerTimes) and 0 (blank, nothing) of the moderation button array
  // BotButtons, which stand in the times frame.
  tovimo::ui::Button ComputeButton, BlankButton;

  tovimo::ui::Form form_;
  tovimo::ui::Frame timesFrame_, announcementsFrame_, clockFrame_;
  tovimo::ui::Label names_[6], cityLabel_, locationLabels_[3], clockCaption_, dateCaption_, countdownCaption_;
  HWND toolTips_ = nullptr;  // the zone box's tip
};

}  // namespace prayer
