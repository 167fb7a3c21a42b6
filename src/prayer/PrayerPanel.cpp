#include "prayer/PrayerPanel.h"

#include "prayer/PrayerTexts.h"

namespace prayer {

using tovimo::ui::Label;

bool PrayerPanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  // Without clipping its children the panel paints under its frames, which draw only their borders.
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false, .style = WS_CHILD})) return false;
  HWND p = form_.hwnd();
  timesFrame_.Create({p, {8, 4, 420, 430}, kPrayerTimesFrame});
  Label* times[] = {&FajrTime, &SunriseTime, &DhuhrTime, &AsrTime, &MaghribTime, &IshaTime};
  for (int i = 0; i < 6; ++i) {
    names_[i].Create({p, {16, 40 + i * 32, 110, 26}, kPrayerNames[i]});
    times[i]->Create({p, {130, 40 + i * 32, 120, 26}});
  }
  PrayerAlertEnabled.Create({p, {16, 240, 300, 26}, kPrayerAlertText, 1});
  cityLabel_.Create({p, {16, 280, 110, 26}, kCityText});
  PrayerCity.Create({p, {130, 280, 200, 26}});
  tovimo::ui::TextBox* location[] = {&PrayerLongitude, &PrayerLatitude, &PrayerTimeZone};
  for (int i = 0; i < 3; ++i) {
    locationLabels_[i].Create({p, {16, 316 + i * 34, 110, 26}, kLocationNames[i]});
    location[i]->Create({p, {130, 316 + i * 34, 100, 26}});
  }

  announcementsFrame_.Create({p, {450, 4, 420, 80}, kAnnouncements2Frame});
  Announcements2Slider.Create({p, {458, 40, 200, 30}, 1, 10, 1});
  intervalLabel_.Create({p, {668, 40, 90, 26}, kAnnouncements2IntervalText});
  Announcements2Interval.Create({p, {764, 40, 60, 26}, L"80"});
  return true;
}

}  // namespace prayer
