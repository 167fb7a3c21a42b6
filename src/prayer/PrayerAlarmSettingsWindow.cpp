/*
 * Runs the settings window on controls that are built on demand: ShowModal and both switch readers
 * go through Load first. Picking a country lists its cities, picking a city copies its place into
 * text boxes beyond the window's edge, and the compute button turns those boxes into the six time
 * labels. One recordset, borrowed from the caller, serves the queries in turn. cityChosen_ carries
 * a successful pick to the close, where it decides whether the main panel gets the place, and on
 * to ShowModal's result.
 */
#include "prayer/PrayerAlarmSettingsWindow.h"

#include "prayer/CityPlace.h"
#include "quran/RecordsetText.h"
#include "prayer/DayTimes.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayerTexts.h"
#include "settings/SettingsSection.h"
#include "ui/ApplicationTitle.h"

namespace prayer {
namespace {

using tovimo::ui::Rect;

constexpr int kWidth = 320;
constexpr int kHeight = 390;
// The window's variables lie right of its client area, never seen.
constexpr int kHiddenX = kWidth + 40;

// A missing field and a null one both read as empty text, so callers need no check of their own.
std::wstring FieldText(const db::Recordset& rs, const wchar_t* name) {
  auto value = rs.Field(name);
  return value && !value->IsNull() ? value->Text() : std::wstring();
}

// A stored check value: "1" on, "0" off; anything else keeps the design value.
void RestoreCheck(tovimo::ui::CheckBox& box, const std::wstring& stored) {
  if (stored == L"1" || stored == L"0") box.SetChecked(stored == L"1");
}

}  // namespace

PrayerAlarmSettingsWindow::PrayerAlarmSettingsWindow(settings::SettingsStore& store, PrayerPanel& main, HWND owner, Designators designators,
             db::Connection& connection, db::Recordset& recordset, LocalTimeSource localTime)
    : SecondaryWindow(owner),
      store_(store),
      main_(main),
      designators_(std::move(designators)),
      connection_(connection),
      recordset_(recordset),
      localTime_(std::move(localTime)) {}

PrayerAlarmSettingsWindow::~PrayerAlarmSettingsWindow() {
  // The controls go first, because the time labels use the font until then.
  window_.reset();
  if (timesFont_) DeleteObject(timesFont_);
}

bool PrayerAlarmSettingsWindow::ShowModal() {
  Load();
  if (!window_->form.Created()) return false;
  // Cleared before the window runs; a pick from an earlier showing would otherwise make this close
  // overwrite the panel's place again.
  cityChosen_ = false;
  // The times of the frame's place.
  ShowTimes(TodaysTimes(main_.Place()).value_or(DayTimes{}));
  RunModal();
  // The next access loads it afresh.
  DropControls();
  // The flag belongs to this object and not to the controls, so it outlives DropControls.
  return cityChosen_;
}

bool PrayerAlarmSettingsWindow::SendToRoom() {
  Load();
  return window_->SendToRoomBox.Checked();
}

bool PrayerAlarmSettingsWindow::EarlyAndIqama() {
  Load();
  return window_->EarlyAndIqamaBox.Checked();
}

void PrayerAlarmSettingsWindow::Load() {
  // When the controls already exist nothing is rebuilt or restored, so a switch read while the
  // window is open sees the box as it stands and leaves unsaved changes alone.
  if (!MakeControls()) return;
  Build();
  WireHandlers();
  RestoreAlarmWindowState();
  FillCountries();
}

void PrayerAlarmSettingsWindow::Build() {
  Window& w = *window_;
  CreateDialogForm(kPrayerAlarmSettingsCaption, kWidth, kHeight);
  const HWND p = w.form.hwnd();

  // Made once and kept when the controls are dropped, so loading again reuses it; the destructor
  // deletes it.
  if (!timesFont_)
    timesFont_ = CreateFontW(-19, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ARABIC_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kTimesFont);
  // Label 0 is the hidden title, so name i stands beside label i + 1. Rows are 34 apart: the last
  // starts at 10 + 5 * 34 = 180 and ends at 208, just above the country chooser at 216.
  for (int i = 0; i < 6; ++i) {
    w.names[i].Create({p, {190, 10 + i * 34, 110, 28}, kPrayerAlarmSettingsTimeNames[i]});
    w.TimeLabels[i + 1].Create({p, {20, 10 + i * 34, 160, 28}, L"", tovimo::ui::Label::Align::Center});
    w.TimeLabels[i + 1].SetFont(timesFont_);
  }
  w.countryCaption.Create({p, {220, 218, 80, 24}, kCountryCaption});
  w.CountryChooser.Create({p, {20, 216, 190, 26}, true});
  w.cityCaption.Create({p, {220, 252, 80, 24}, kCityCaption});
  w.CityChooser.Create({p, {20, 250, 190, 26}, true});
  w.SendToRoomBox.Create({p, {20, 288, 280, 24}, kSendToRoomCaption});
  w.SendToRoomBox.SetChecked(true);
  w.EarlyAndIqamaBox.Create({p, {20, 316, 280, 24}, kEarlyAndIqamaCaption});
  w.EarlyAndIqamaBox.SetChecked(true);
  w.ComputeTimesButton.Create({p, {170, 350, 130, 30}, kComputeCityCaption});
  w.ExitButton.Create({p, {20, 350, 130, 30}, kPrayerAlarmSettingsExitCaption});

  // These controls are out of sight but hold working state: ChosenPlace reads the three boxes, and
  // CountryKey holds the key that selects a country's cities.
  w.TimeLabels[0].Create({p, {kHiddenX, 10, 100, 24}, kTimesTitle});
  w.latitudeCaption.Create({p, {kHiddenX, 40, 100, 24}, kLatitudeCaption});
  w.CityLatitude.Create({p, {kHiddenX + 110, 40, 80, 24}});
  w.longitudeCaption.Create({p, {kHiddenX, 70, 100, 24}, kLongitudeCaption});
  w.CityLongitude.Create({p, {kHiddenX + 110, 70, 80, 24}});
  w.zoneCaption.Create({p, {kHiddenX, 100, 100, 24}, kZoneCaption});
  w.CityTimeZone.Create({p, {kHiddenX + 110, 100, 80, 24}});
  w.CountryKey.Create({p, {kHiddenX, 130, 80, 24}, kCountryKeyCaption});
}

void PrayerAlarmSettingsWindow::WireHandlers() {
  Window& w = *window_;
  w.CountryChooser.onSelectionChanged = [this] { ListCitiesOfCountry(); };
  w.CityChooser.onSelectionChanged = [this] { TakeCityCoordinates(); };
  w.ComputeTimesButton.onClick = [this] { ComputeCityPrayerTimes(); };
  w.ExitButton.onClick = [this] { Close(); };
  // The state is saved while the controls still exist. The close is cancelled and the form only
  // hidden, because ShowModal itself drops the controls once RunModal has returned.
  w.form.onClose = [this](bool& cancel) {
    SaveAlarmWindowState();
    cancel = true;
    closing_ = true;
    window_->form.Hide();
  };
}

std::wstring PrayerAlarmSettingsWindow::Read(const wchar_t* key) const {
  return settings::SettingsSection(store_, kPrayerAlarmSettingsSection).Read(key);
}

void PrayerAlarmSettingsWindow::Write(const wchar_t* key, const std::wstring& value) {
  settings::SettingsSection(store_, kPrayerAlarmSettingsSection).Write(key, value);
}

// Each key constant has a name for reading and one for writing; this side uses the first and
// SaveAlarmWindowState the second.
void PrayerAlarmSettingsWindow::RestoreAlarmWindowState() {
  Window& w = *window_;
  RestoreCheck(w.EarlyAndIqamaBox, Read(kEarlyAndIqamaKey.read));
  w.CityChooser.SetText(Read(kCityKey.read));
  w.CountryChooser.SetText(Read(kCountryKey.read));
  w.CityLongitude.SetText(Read(kLongitudeKey.read));
  w.CityLatitude.SetText(Read(kLatitudeKey.read));
  w.CityTimeZone.SetText(Read(kTimeZoneKey.read));
  RestoreCheck(w.SendToRoomBox, Read(kSendToRoomKey.read));
}

void PrayerAlarmSettingsWindow::FillCountries() {
  db::Recordset& rs = recordset_;
  // The recordset is shared with the city queries and with the caller, so it may still be open
  // from an earlier use.
  if (rs.IsOpen()) rs.Close();
  if (!rs.Open(db::Sql(L"select * from azan1 order by rowid"), &connection_)) return;
  tovimo::ui::Control::Filling filling(window_->CountryChooser);
  for (; !rs.Eof(); rs.MoveNext()) window_->CountryChooser.AddItem(FieldText(rs, L"country_ID"));
}

// Works in two steps: the country's row in azan1 gives its "nice" value, kept in CountryKey, and
// that value selects the rows of azan2 whose names fill the list. Both values are bound as
// parameters, so a quote mark in a name cannot break the SQL.
void PrayerAlarmSettingsWindow::ListCitiesOfCountry() {
  Window& w = *window_;
  w.CityChooser.Clear();
  db::Recordset& rs = recordset_;
  if (rs.IsOpen()) rs.Close();
  rs.Open(db::Sql(L"SELECT * From azan1 WHERE country_ID = ? order by rowid")
              .Bind(quran::Trimmed(w.CountryChooser.Text())),
          &connection_);
  auto country = rs.Field(L"country_ID");
  if (country && !country->IsNull()) w.CountryKey.SetText(FieldText(rs, L"nice"));
  if (rs.IsOpen()) rs.Close();
  if (!rs.Open(db::Sql(L"Select * From azan2 Where nice = ? order by rowid").Bind(w.CountryKey.Text()),
               &connection_))
    return;
  tovimo::ui::Control::Filling filling(w.CityChooser);
  for (; !rs.Eof(); rs.MoveNext()) w.CityChooser.AddItem(FieldText(rs, L"city_name"));
}

void PrayerAlarmSettingsWindow::TakeCityCoordinates() {
  Window& w = *window_;
  auto place = CityPlace(recordset_, connection_, w.CityChooser.Text());
  if (!place) return;
  w.CityLatitude.SetText(place->latitude);
  w.CityLongitude.SetText(place->longitude);
  w.CityTimeZone.SetText(place->zone);
  // Set only after a place was found and copied; this is what lets SaveAlarmWindowState pass the
  // boxes on to the panel.
  cityChosen_ = true;
}

// Tells the user when the country or the city is empty, whereas FillCityPrayerTimes returns
// without a word.
void PrayerAlarmSettingsWindow::ComputeCityPrayerTimes() {
  Window& w = *window_;
  if (w.CountryChooser.Text().empty() || w.CityChooser.Text().empty()) {
    MessageBoxW(w.form.hwnd(), kChooseCityMessage, tovimo::ui::kApplicationTitle, MB_OK | MB_RIGHT | MB_RTLREADING);
    return;
  }
  FillCityPrayerTimes();
}

void PrayerAlarmSettingsWindow::FillCityPrayerTimes() {
  Window& w = *window_;
  if (w.CountryChooser.Text().empty()) return;
  if (auto times = TodaysTimes(ChosenPlace())) ShowTimes(*times);
}

PlaceTexts PrayerAlarmSettingsWindow::ChosenPlace() {
  Window& w = *window_;
  return {w.CityLatitude.Text(), w.CityLongitude.Text(), w.CityTimeZone.Text()};
}

// The date is read afresh at each call, so a window left open past midnight computes for the new
// day.
std::optional<DayTimes> PrayerAlarmSettingsWindow::TodaysTimes(const PlaceTexts& place) {
  return ComputeDayTimes(place, LocalDay(ReadLocalTime(localTime_)), designators_);
}

void PrayerAlarmSettingsWindow::ShowTimes(const DayTimes& times) {
  // The order must match the label rows: texts[0], Fajr, goes to TimeLabels[1], and texts[5],
  // Isha, to TimeLabels[6].
  const std::wstring* texts[] = {&times.fajr, &times.sunrise, &times.dhuhr, &times.asr, &times.maghrib, &times.isha};
  for (int i = 0; i < 6; ++i) window_->TimeLabels[i + 1].SetText(*texts[i]);
}

void PrayerAlarmSettingsWindow::SaveAlarmWindowState() {
  Window& w = *window_;
  Write(kCountryKey.written, w.CountryChooser.Text());
  Write(kCityKey.written, w.CityChooser.Text());
  Write(kLatitudeKey.written, w.CityLatitude.Text());
  Write(kTimeZoneKey.written, w.CityTimeZone.Text());
  Write(kLongitudeKey.written, w.CityLongitude.Text());
  Write(kEarlyAndIqamaKey.written, w.EarlyAndIqamaBox.Checked() ? L"1" : L"0");
  Write(kSendToRoomKey.written, w.SendToRoomBox.Checked() ? L"1" : L"0");
  // Without a pick only the window's own settings are stored, and a place the user typed into the
  // panel stays.
  if (!cityChosen_) return;
  // The alarms follow the place; the frame's labels show its times, computed now, not those the window showed.
  const PlaceTexts place = ChosenPlace();
  // The place is handed over before the times are known, so the panel gets it even when no times
  // can be computed from it.
  main_.SetPlace(place);
  const auto times = TodaysTimes(place);
  if (!times) return;
  main_.ShowPrayerTimes(*times);
  main_.SunriseTime.SetText(times->sunrise);
}

}  // namespace prayer
