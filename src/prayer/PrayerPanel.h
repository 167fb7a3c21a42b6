#pragma once
// The prayer times' panel of the main window: the day's times, the city and its location, the alerts and the
// timed announcements.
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

  tovimo::ui::Label FajrTime, SunriseTime, DhuhrTime, AsrTime, MaghribTime, IshaTime;
  tovimo::ui::TextBox PrayerCity, PrayerLongitude, PrayerLatitude, PrayerTimeZone;
  tovimo::ui::CheckBox PrayerAlertEnabled;
  tovimo::ui::Slider Announcements2Slider;
  tovimo::ui::TextBox Announcements2Interval;

 private:
  tovimo::ui::Form form_;
  tovimo::ui::Frame timesFrame_, announcementsFrame_;
  tovimo::ui::Label names_[6], cityLabel_, locationLabels_[3], intervalLabel_;
};

}  // namespace prayer
