#pragma once
// "منبه الصلاة", the prayer-alarm settings window: shown, it shows the day's six times of the prayer frame's place;
// the user picks a country and a city, the window takes the city's place and computes its day's times; two switches
// say whether alarms are announced in the room and whether the early warning and the iqama reminder run. Closing it
// stores its state and, when the user chose a city, hands its place to the main window's prayer frame, with its
// times computed afresh for the labels there. Reading a switch loads the window hidden when it is not loaded.
#include <windows.h>

#include <array>
#include <optional>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "prayer/ClockText.h"
#include "prayer/DayTimes.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayerPanel.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/SecondaryWindow.h"
#include "ui/TextBox.h"

namespace prayer {

// The window's controls.
struct PrayerAlarmSettingsControls {
  tovimo::ui::Form form;
  tovimo::ui::CheckBox SendToRoomBox, EarlyAndIqamaBox;
  std::array<tovimo::ui::Label, 7> TimeLabels;  // 0 the hidden title; 1..6: Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha
  std::array<tovimo::ui::Label, 6> names;
  tovimo::ui::Label countryCaption, cityCaption, latitudeCaption, longitudeCaption, zoneCaption;
  tovimo::ui::ComboBox CountryChooser, CityChooser;
  tovimo::ui::Button ComputeTimesButton, ExitButton;
  tovimo::ui::TextBox CityLongitude, CityLatitude, CityTimeZone;
  tovimo::ui::Label CountryKey;
};

class PrayerAlarmSettingsWindow : public tovimo::ui::SecondaryWindow<PrayerAlarmSettingsControls> {
 public:
  using Window = PrayerAlarmSettingsControls;

  // The countries and cities are read through recordset on connection; today's date from localTime.
  PrayerAlarmSettingsWindow(settings::SettingsStore& store, PrayerPanel& main, HWND owner, Designators designators,
        db::Connection& connection, db::Recordset& recordset, LocalTimeSource localTime);
  ~PrayerAlarmSettingsWindow();

  // The prayer page's PrayerSettingsButton: shows the window modally; returns once it is closed, whether a city
  // was chosen (its place then written into the frame's boxes).
  bool ShowModal();
  // The switches as the alarms read them; each loads the window hidden when needed.
  bool SendToRoom();
  bool EarlyAndIqama();

  void FillCountries();
  void RestoreAlarmWindowState();
  void FillCityPrayerTimes();
  void ListCitiesOfCountry();
  void TakeCityCoordinates();
  void ComputeCityPrayerTimes();
  void SaveAlarmWindowState();

 private:
  void Load();
  // The place the window's city boxes hold.
  PlaceTexts ChosenPlace();
  // The six times of the place on today's date; nothing when the place is no number.
  std::optional<DayTimes> TodaysTimes(const PlaceTexts& place);
  void ShowTimes(const DayTimes& times);
  void Build();
  void WireHandlers();
  std::wstring Read(const wchar_t* key) const;
  void Write(const wchar_t* key, const std::wstring& value);

  settings::SettingsStore& store_;
  PrayerPanel& main_;
  Designators designators_;
  db::Connection& connection_;
  db::Recordset& recordset_;
  LocalTimeSource localTime_;
  HFONT timesFont_ = nullptr;
  bool cityChosen_ = false;  // since the window was last shown
};

}  // namespace prayer
