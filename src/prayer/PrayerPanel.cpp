/*
 * Builds the prayer page's controls and passes text between them and the rest of the program.
 * Create has to run first, since the other methods read and write the controls it makes. The
 * controls themselves hold the times and the place as plain text; no copy is kept here, so a
 * getter returns what the labels and boxes show at that moment, unchecked.
 */
#include "prayer/PrayerPanel.h"

#include <commctrl.h>

#include "posting/styles/ToolTips.h"
#include "prayer/PrayerTexts.h"

namespace prayer {

using tovimo::ui::Label;

bool PrayerPanel::Create(HWND parent, const tovimo::ui::Rect& bounds,
                         const std::function<void(HWND page)>& createAnnouncements2Pace) {
  // Without clipping its children the panel paints under its frames, which draw only their borders.
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false, .style = WS_CHILD})) return false;
  HWND p = form_.hwnd();
  timesFrame_.Create({p, {8, 4, 420, 430}, kPrayerTimesFrame});
  // Sunrise takes the second row, matching kPrayerNames. Row i starts at 40 + 32 * i, so Asr, with
  // i = 3, lands at 136 beside its name.
  Label* times[] = {&FajrTime, &SunriseTime, &DhuhrTime, &AsrTime, &MaghribTime, &IshaTime};
  for (int i = 0; i < 6; ++i) {
    names_[i].Create({p, {16, 40 + i * 32, 110, 26}, kPrayerNames[i]});
    times[i]->Create({p, {130, 40 + i * 32, 120, 26}});
  }
  PrayerAlertEnabled.Create({p, {16, 240, 300, 26}, kPrayerAlertText, 1});
  cityLabel_.Create({p, {16, 280, 110, 26}, kCityText});
  PrayerCity.Create({p, {130, 280, 200, 26}});
  // Longitude comes first to match kLocationNames; swapping two entries would put a box beside the
  // wrong name.
  tovimo::ui::TextBox* location[] = {&PrayerLongitude, &PrayerLatitude, &PrayerTimeZone};
  for (int i = 0; i < 3; ++i) {
    locationLabels_[i].Create({p, {16, 316 + i * 34, 110, 26}, kLocationNames[i]});
    location[i]->Create({p, {130, 316 + i * 34, 100, 26}});
  }
  PlaceNotice.Create({p, {240, 314, 180, 66}});
  toolTips_ = posting::CreateToolTips(p);
  posting::AddToolTip(toolTips_, PrayerTimeZone.hwnd(), kTimeZoneTip);
  // The tip's sentence on a few short lines rather than one across the page.
  SendMessageW(toolTips_, TTM_SETMAXTIPWIDTH, 0, 300);

  countdownCaption_.Create({p, {260, 16, 80, 22}, kCountdownCaption});
  // The null keeps sunrise's row free, so that a box shares its index and height with the time it
  // counts down to: Dhuhr has i = 2 and y = 104 in both columns.
  tovimo::ui::TextBox* countdowns[] = {&FajrCountdown, nullptr, &DhuhrCountdown, &AsrCountdown, &MaghribCountdown,
                                       &IshaCountdown};
  for (int i = 0; i < 6; ++i)
    if (countdowns[i]) countdowns[i]->Create({p, {260, 40 + i * 32, 70, 26}, L"", false, true});
  clockFrame_.Create({p, {450, 96, 420, 150}, kClockFrame});
  clockCaption_.Create({p, {458, 128, 80, 26}, kClockCaption});
  PrayerClock.Create({p, {540, 128, 120, 26}});
  dateCaption_.Create({p, {458, 160, 80, 26}, kDateCaption});
  PrayerDate.Create({p, {540, 160, 120, 26}});
  PrayerSettingsButton.Create({p, {458, 200, 150, 30}, kPrayerSettingsCaption});
  AdhanSoundButton.Create({p, {620, 200, 150, 30}, kAdhanSoundButtonCaption});

  // The rotation's frame: its pace controls here, in the page's order of controls; the rest of the rotation's
  // controls (Announcements2Frame::Create) and the debate frame go into the space below.
  announcementsFrame_.Create({p, {450, 256, 510, 180}, kAnnouncements2Frame});
  // Calling an empty std::function throws, hence the test. The call stands before ComputeButton
  // because the creation order of sibling controls sets their tab order.
  if (createAnnouncements2Pace) createAnnouncements2Pace(p);
  ComputeButton.Create({p, {240, 384, 90, 26}, kComputeCaption});
  BlankButton.Create({p, {340, 384, 26, 26}});
  return true;
}

void PrayerPanel::FillDefaults() {
  if (PrayerCity.Text().empty()) PrayerCity.SetText(kDefaultPrayerCity);
}

void PrayerPanel::BindSettings(tovimo::ui::SettingBinder& binder) {
  using S = settings::MainSetting;
  binder.Bind(S::PrayerAlertEnabled, PrayerAlertEnabled);
  binder.Bind(S::FajrTime, FajrTime);
  binder.Bind(S::IshaTime, IshaTime);
  binder.Bind(S::DhuhrTime, DhuhrTime);
  binder.Bind(S::AsrTime, AsrTime);
  binder.Bind(S::MaghribTime, MaghribTime);
  binder.Bind(S::SunriseTime, SunriseTime);
  binder.Bind(S::PrayerCity, PrayerCity);
  binder.Bind(S::PrayerLongitude, PrayerLongitude);
  binder.Bind(S::PrayerLatitude, PrayerLatitude);
  binder.Bind(S::PrayerTimeZone, PrayerTimeZone);
}

// Sunrise is skipped, so the index is the prayer number the alarms use, 0 for Fajr to 4 for Isha.
std::array<std::wstring, 5> PrayerPanel::TodaysPrayerTimes() const {
  return {FajrTime.Text(), DhuhrTime.Text(), AsrTime.Text(), MaghribTime.Text(), IshaTime.Text()};
}

// The braces fill PlaceTexts by position, so latitude must stay first here although the page shows
// longitude above it.
PlaceTexts PrayerPanel::Place() const {
  return {PrayerLatitude.Text(), PrayerLongitude.Text(), PrayerTimeZone.Text()};
}

void PrayerPanel::SetPlace(const PlaceTexts& place) {
  PrayerLatitude.SetText(place.latitude);
  PrayerLongitude.SetText(place.longitude);
  PrayerTimeZone.SetText(place.zone);
}

void PrayerPanel::ShowPrayerTimes(const DayTimes& times) {
  FajrTime.SetText(times.fajr);
  DhuhrTime.SetText(times.dhuhr);
  AsrTime.SetText(times.asr);
  MaghribTime.SetText(times.maghrib);
  IshaTime.SetText(times.isha);
}

}  // namespace prayer
