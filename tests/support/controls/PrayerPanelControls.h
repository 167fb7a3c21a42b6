/*
 * Gives a test direct references to the prayer page's labels, boxes and buttons, bound once in the
 * constructor. What a test reads or sets through them is the page's live state, so the page must
 * outlive this object. The tooltip window's handle is the exception, being held by value.
 */
#pragma once
// The prayer page's controls as the tests reach them; the page keeps them from every other feature.
#include "prayer/PrayerPanel.h"

namespace support {

class PrayerPanelControls {
 public:
  explicit PrayerPanelControls(prayer::PrayerPanel& p)
      : FajrTime(p.FajrTime), SunriseTime(p.SunriseTime), DhuhrTime(p.DhuhrTime), AsrTime(p.AsrTime),
        MaghribTime(p.MaghribTime), IshaTime(p.IshaTime), PrayerCity(p.PrayerCity),
        PrayerLongitude(p.PrayerLongitude), PrayerLatitude(p.PrayerLatitude), PrayerTimeZone(p.PrayerTimeZone),
        PlaceNotice(p.PlaceNotice), PrayerAlertEnabled(p.PrayerAlertEnabled), PrayerDate(p.PrayerDate), PrayerClock(p.PrayerClock),
        FajrCountdown(p.FajrCountdown), DhuhrCountdown(p.DhuhrCountdown), AsrCountdown(p.AsrCountdown),
        MaghribCountdown(p.MaghribCountdown), IshaCountdown(p.IshaCountdown),
        PrayerSettingsButton(p.PrayerSettingsButton), toolTips(p.toolTips_) {}

  tovimo::ui::Label &FajrTime, &SunriseTime, &DhuhrTime, &AsrTime, &MaghribTime, &IshaTime;
  tovimo::ui::TextBox &PrayerCity, &PrayerLongitude, &PrayerLatitude, &PrayerTimeZone;
  tovimo::ui::Label& PlaceNotice;
  tovimo::ui::CheckBox& PrayerAlertEnabled;
  tovimo::ui::Label &PrayerDate, &PrayerClock;
  tovimo::ui::TextBox &FajrCountdown, &DhuhrCountdown, &AsrCountdown, &MaghribCountdown, &IshaCountdown;
  tovimo::ui::Button& PrayerSettingsButton;
  // Copied when this object is built, so a handle the page stores later does not show here; build
  // the object after the page has created its tips.
  HWND toolTips;
};

}  // namespace support
