#include "prayer/PrayerAlarmSettingsWindow.h"

#include <cwchar>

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
  window_.reset();
  if (timesFont_) DeleteObject(timesFont_);
}

void PrayerAlarmSettingsWindow::ShowModal() {
  Load();
  if (!window_->form.Created()) return;
  RunModal();
  // The next access loads it afresh.
  DropControls();
}

bool PrayerAlarmSettingsWindow::SendToRoom() {
  Load();
  return window_->Check1.Checked();
}

bool PrayerAlarmSettingsWindow::EarlyAndIqama() {
  Load();
  return window_->xpCheck1.Checked();
}

void PrayerAlarmSettingsWindow::Load() {
  if (!MakeControls()) return;
  Build();
  WireHandlers();
  Window& w = *window_;
  tovimo::ui::Label* const times[] = {&main_.FajrTime, &main_.SunriseTime, &main_.DhuhrTime, &main_.AsrTime, &main_.MaghribTime,
                          &main_.IshaTime};
  for (int i = 0; i < 6; ++i) w.Label15[i + 1].SetText(times[i]->Text());
  loadd();
  FillIt5();
  RefreshAlarmWindowDate();
  w.Timer1.SetInterval(100);
  w.Timer1.SetEnabled(true);
}

void PrayerAlarmSettingsWindow::Build() {
  Window& w = *window_;
  tovimo::ui::Form::CreateArgs args;
  args.caption = kPrayerAlarmSettingsCaption;
  args.bounds = {CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight};
  args.rightToLeft = true;
  args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  args.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW;
  args.clientSize = true;
  args.owner = owner_;
  w.form.Create(args);
  const HWND p = w.form.hwnd();

  if (!timesFont_)
    timesFont_ = CreateFontW(-19, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ARABIC_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kTimesFont);
  for (int i = 0; i < 6; ++i) {
    w.names[i].Create({p, {190, 10 + i * 34, 110, 28}, kPrayerAlarmSettingsTimeNames[i]});
    w.Label15[i + 1].Create({p, {20, 10 + i * 34, 160, 28}, L"", tovimo::ui::Label::Align::Center});
    w.Label15[i + 1].SetFont(timesFont_);
  }
  w.countryCaption.Create({p, {220, 218, 80, 24}, kCountryCaption});
  w.Combo1.Create({p, {20, 216, 190, 26}, true});
  w.cityCaption.Create({p, {220, 252, 80, 24}, kCityCaption});
  w.Combo2.Create({p, {20, 250, 190, 26}, true});
  w.Check1.Create({p, {20, 288, 280, 24}, kSendToRoomCaption});
  w.Check1.SetChecked(true);
  w.xpCheck1.Create({p, {20, 316, 280, 24}, kEarlyAndIqamaCaption});
  w.xpCheck1.SetChecked(true);
  w.Command1.Create({p, {170, 350, 130, 30}, kComputeCityCaption});
  w.xpButton1.Create({p, {20, 350, 130, 30}, kPrayerAlarmSettingsExitCaption});

  w.Label15[0].Create({p, {kHiddenX, 10, 100, 24}, kTimesTitle});
  w.latitudeCaption.Create({p, {kHiddenX, 40, 100, 24}, kLatitudeCaption});
  w.xpTextBox2.Create({p, {kHiddenX + 110, 40, 80, 24}});
  w.longitudeCaption.Create({p, {kHiddenX, 70, 100, 24}, kLongitudeCaption});
  w.xpTextBox1.Create({p, {kHiddenX + 110, 70, 80, 24}});
  w.zoneCaption.Create({p, {kHiddenX, 100, 100, 24}, kZoneCaption});
  w.xpTextBox3.Create({p, {kHiddenX + 110, 100, 80, 24}});
  w.Label9.Create({p, {kHiddenX, 130, 80, 24}, kLabel9Caption});
  w.Label6.Create({p, {kHiddenX, 160, 100, 24}});
  w.Label7.Create({p, {kHiddenX, 190, 30, 24}});
  w.Label8.Create({p, {kHiddenX + 40, 190, 30, 24}});
  w.Label16.Create({p, {kHiddenX + 80, 190, 50, 24}});
  w.xpButton2.Create({p, {kHiddenX, 220, 100, 24}});
}

void PrayerAlarmSettingsWindow::WireHandlers() {
  Window& w = *window_;
  w.Combo1.onSelectionChanged = [this] { ListCitiesOfCountry(); };
  w.Combo2.onSelectionChanged = [this] { TakeCityCoordinates(); };
  w.Command1.onClick = [this] { ComputeCityPrayerTimes(); };
  w.xpButton1.onClick = [this] { Close(); };
  w.Timer1.onTick = [this] { RefreshAlarmWindowDate(); };
  w.form.onClose = [this](bool& cancel) {
    SaveAlarmWindowState();
    cancel = true;
    closing_ = true;
    window_->Timer1.SetEnabled(false);
    window_->form.Hide();
  };
}

std::wstring PrayerAlarmSettingsWindow::Read(const wchar_t* key) const {
  return settings::SettingsSection(store_, kPrayerAlarmSettingsSection).Read(key);
}

void PrayerAlarmSettingsWindow::Write(const wchar_t* key, const std::wstring& value) {
  settings::SettingsSection(store_, kPrayerAlarmSettingsSection).Write(key, value);
}

void PrayerAlarmSettingsWindow::loadd() {
  Window& w = *window_;
  RestoreCheck(w.xpCheck1, Read(kXpCheck1Key.read));
  w.Combo2.SetText(Read(kCombo2Key.read));
  w.Combo1.SetText(Read(kCombo1Key.read));
  w.xpTextBox1.SetText(Read(kXpTextBox1Key.read));
  w.xpTextBox2.SetText(Read(kXpTextBox2Key.read));
  w.xpTextBox3.SetText(Read(kXpTextBox3Key.read));
  RestoreCheck(w.Check1, Read(kCheck1Key.read));
}

void PrayerAlarmSettingsWindow::FillIt5() {
  db::Recordset& rs = recordset_;
  if (rs.IsOpen()) rs.Close();
  if (!rs.Open(db::Sql(L"select * from azan1 order by rowid"), &connection_)) return;
  tovimo::ui::Control::Filling filling(window_->Combo1);
  for (; !rs.Eof(); rs.MoveNext()) window_->Combo1.AddItem(FieldText(rs, L"country_ID"));
}

void PrayerAlarmSettingsWindow::ListCitiesOfCountry() {
  Window& w = *window_;
  w.Combo2.Clear();
  db::Recordset& rs = recordset_;
  if (rs.IsOpen()) rs.Close();
  rs.Open(db::Sql(L"SELECT * From azan1 WHERE country_ID = ? order by rowid")
              .Bind(quran::Trimmed(w.Combo1.Text())),
          &connection_);
  auto country = rs.Field(L"country_ID");
  if (country && !country->IsNull()) w.Label9.SetText(FieldText(rs, L"nice"));
  if (rs.IsOpen()) rs.Close();
  if (!rs.Open(db::Sql(L"Select * From azan2 Where nice = ? order by rowid").Bind(w.Label9.Text()),
               &connection_))
    return;
  tovimo::ui::Control::Filling filling(w.Combo2);
  for (; !rs.Eof(); rs.MoveNext()) w.Combo2.AddItem(FieldText(rs, L"city_name"));
}

void PrayerAlarmSettingsWindow::TakeCityCoordinates() {
  Window& w = *window_;
  auto place = CityPlace(recordset_, connection_, w.Combo2.Text());
  if (!place) return;
  w.xpTextBox2.SetText(place->latitude);
  w.xpTextBox1.SetText(place->longitude);
  w.xpTextBox3.SetText(place->zone);
}

void PrayerAlarmSettingsWindow::ComputeCityPrayerTimes() {
  Window& w = *window_;
  if (w.Combo1.Text().empty() || w.Combo2.Text().empty()) {
    MessageBoxW(w.form.hwnd(), kChooseCityMessage, tovimo::ui::kApplicationTitle, MB_OK | MB_RIGHT | MB_RTLREADING);
    return;
  }
  xp();
}

void PrayerAlarmSettingsWindow::xp() {
  Window& w = *window_;
  if (w.Combo1.Text().empty()) return;
  auto times = ComputeDayTimes({w.xpTextBox2.Text(), w.xpTextBox1.Text(), w.xpTextBox3.Text()},
                               {w.Label7.Text(), w.Label8.Text(), w.Label16.Text()}, designators_);
  if (!times) return;
  const std::wstring* texts[] = {&times->fajr, &times->sunrise, &times->dhuhr, &times->asr, &times->maghrib,
                                 &times->isha};
  for (int i = 0; i < 6; ++i) w.Label15[i + 1].SetText(*texts[i]);
}

void PrayerAlarmSettingsWindow::RefreshAlarmWindowDate() {
  Window& w = *window_;
  LocalDateTime now = ReadLocalTime(localTime_);
  const std::wstring date = FormatPrayerDate(now.year, now.month, now.day);
  w.Label6.SetText(date);
  if (auto parts = SplitDate(w.Label6.Text())) {
    w.Label7.SetText(parts->day);
    w.Label8.SetText(parts->month);
    w.Label16.SetText(parts->year);
  }
  w.xpButton2.SetText(date);
}

void PrayerAlarmSettingsWindow::SaveAlarmWindowState() {
  Window& w = *window_;
  Write(kCombo1Key.written, w.Combo1.Text());
  Write(kCombo2Key.written, w.Combo2.Text());
  Write(kXpTextBox2Key.written, w.xpTextBox2.Text());
  Write(kXpTextBox3Key.written, w.xpTextBox3.Text());
  Write(kXpTextBox1Key.written, w.xpTextBox1.Text());
  Write(kXpCheck1Key.written, w.xpCheck1.Checked() ? L"1" : L"0");
  Write(kCheck1Key.written, w.Check1.Checked() ? L"1" : L"0");
  main_.FajrTime.SetText(w.Label15[1].Text());
  main_.DhuhrTime.SetText(w.Label15[3].Text());
  main_.AsrTime.SetText(w.Label15[4].Text());
  main_.MaghribTime.SetText(w.Label15[5].Text());
  main_.IshaTime.SetText(w.Label15[6].Text());
  main_.SunriseTime.SetText(w.Label15[2].Text());
  main_.PrayerTimeZone.SetText(w.xpTextBox3.Text());
  main_.PrayerLatitude.SetText(w.xpTextBox2.Text());
  main_.PrayerLongitude.SetText(w.xpTextBox1.Text());
}

}  // namespace prayer
