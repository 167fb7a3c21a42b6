#pragma once
// The prayer times' panel of the main window: the day's times, the city and its location, the alerts and the
// timed announcements.
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/TextBox.h"

namespace prayer {

class PrayerPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }
  // Where the rotation's own controls (Announcements2Frame) start inside its frame, and the debate frame.
  static constexpr POINT kAnnouncements2ControlsAt{458, 284};
  static constexpr tovimo::ui::Rect kDebateFrameBounds{450, 444, 510, 140};

  tovimo::ui::Label FajrTime, SunriseTime, DhuhrTime, AsrTime, MaghribTime, IshaTime;
  tovimo::ui::TextBox PrayerCity, PrayerLongitude, PrayerLatitude, PrayerTimeZone;
  tovimo::ui::CheckBox PrayerAlertEnabled;
  tovimo::ui::Slider Announcements2Slider;
  tovimo::ui::TextBox Announcements2Interval;

  // The prayer clock: today's date and its fields, the clock (Label3), the time left to each prayer, and the
  // buttons of the settings and adhan sound windows. The main window puts its xpButton14 16 ("حساب") and 0
  // into TimesFrame().
  tovimo::ui::Label PrayerDate, PrayerDay, PrayerMonth, PrayerYear, PrayerClock;
  tovimo::ui::TextBox FajrCountdown, DhuhrCountdown, AsrCountdown, MaghribCountdown, IshaCountdown;
  tovimo::ui::Button xpButton18, aads1;
  HWND TimesFrame() const { return form_.hwnd(); }
  static constexpr tovimo::ui::Rect kComputeButtonBounds{240, 384, 90, 26};
  static constexpr tovimo::ui::Rect kBlankButtonBounds{340, 384, 26, 26};

 private:
  tovimo::ui::Form form_;
  tovimo::ui::Frame timesFrame_, announcementsFrame_, clockFrame_;
  tovimo::ui::Label names_[6], cityLabel_, locationLabels_[3], intervalLabel_, clockCaption_, dateCaption_,
      countdownCaption_;
};

}  // namespace prayer
