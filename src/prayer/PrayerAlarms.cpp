#include "prayer/PrayerAlarms.h"

#include <algorithm>

#include "bridge/richtext/RichTextRoutines.h"
#include "prayer/AlertsDue.h"
#include "prayer/CityPlace.h"
#include "prayer/Countdown.h"
#include "prayer/DayTimes.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayerTexts.h"
#include "settings/SettingsSection.h"
#include "ui/SetTopMost.h"
#include "ui/Delay.h"
#include "ui/HeldFlag.h"

namespace prayer {
namespace {

constexpr double kAnnounceSeconds = 2;
constexpr double kRearmSeconds = 61;
constexpr COLORREF kPostBlue = 0xFF0000;
constexpr std::int32_t kNoticeRed = 255;

std::wstring LocaleText(LCTYPE type) {
  wchar_t text[16] = {};
  if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 16)) return {};
  return text;
}

void StyleWholeText(tovimo::ui::RichTextBox& box, const std::wstring& text) {
  box.SetText(text);
  bridge::SelectWholeText(box);
  box.SetSelColor(kPostBlue);
  box.SetSelBold(true);
  box.SetSelFontSize(10);
}

}  // namespace

Designators UserDesignators() {
  Designators designators;
  std::wstring am = LocaleText(LOCALE_S1159), pm = LocaleText(LOCALE_S2359);
  if (!am.empty() && !pm.empty() && am != pm) designators = {am, pm};
  return designators;
}

PrayerAlarms::PrayerAlarms(PrayerAlarmsContext context)
    : alarmSettingsWindow(context.store, context.panel, context.mainWindow, context.designators, context.connection,
            context.recordset, context.localTime),
      adhanSoundWindow(context.store, context.mainWindow),
      adhanWindow(context.adhanPlayer),
      context_(std::move(context)),
      adhans_([this](const std::wstring& name) { OpenAdhanWindow(name); }),
      alerts_([this](const Reminder& reminder) { OpenAlertWindow(reminder); }) {
  PrayerPanel& panel = context_.panel;
  announcementBox_.Create({panel.form().hwnd(), {0, 0, 10, 10}, false});
  panel.PrayerDate.onTextChanged = [this] { UpdatePrayerTimes(); };
  panel.PrayerClock.onTextChanged = [this] { UpdatePrayerTimes(); };
  panel.ComputeButton.onClick = [this] { UpdatePrayerTimes(); };
  panel.PrayerSettingsButton.onClick = [this] { alarmSettingsWindow.ShowModal(); };
  panel.AdhanSoundButton.onClick = [this] { adhanSoundWindow.ShowModal(); };
  adhanWindow.onLoad = [this] { StartAdhanWindow(); };
  adhanWindow.onUnload = [this](tovimo::ui::RichTextBox& box) { PostNextPrayerNotice(box); };
  alertWindow.onLoad = [this] { StartAlertWindow(); };
  alertWindow.sendToRoom = [this] { return alarmSettingsWindow.SendToRoom(); };
  alertWindow.prayerCity = [this] { return context_.panel.PrayerCity.Text(); };
  alertWindow.post = [this](tovimo::ui::RichTextBox& box) { Post(box); };
  alertWindow.onDismiss = [this] {
    if (mainWasVisible_) ShowWindow(context_.mainWindow, SW_SHOW);
  };
  announceTimer_.SetInterval(100);
  announceTimer_.onTick = [this] {
    if (alarmWaiting_) return;
    announceTimer_.SetEnabled(false);
    AnnounceAdhan();
    adhanRearmTimer_.SetEnabled(true);
  };
  adhanRearmTimer_.SetInterval(100);
  adhanRearmTimer_.onTick = [this] {
    if (alarmWaiting_) return;
    adhanRearmTimer_.SetEnabled(false);
    RearmPrayerAlerts();
    adhanWindow.Close();
    // The next one waiting holds the main window before this one lets it go.
    adhans_.Ended();
    ReleaseMainWindow();
  };
  alertRearmTimer_.SetInterval(100);
  alertRearmTimer_.onTick = [this] {
    if (alarmWaiting_) return;
    alertRearmTimer_.SetEnabled(false);
    RearmPrayerAlerts();
    alertWindow.Close();
    // The next one waiting holds the main window before this one lets it go.
    alerts_.Ended();
    ReleaseMainWindow();
  };
}

PrayerAlarms::~PrayerAlarms() = default;

// A first start shows a city but no place: the city's row gives it, so today's times show at once. A city with
// no row leaves the boxes empty.
void PrayerAlarms::FillCityPlace() {
  PrayerPanel& p = context_.panel;
  if (!p.PrayerLatitude.Text().empty() || !p.PrayerLongitude.Text().empty() || !p.PrayerTimeZone.Text().empty())
    return;
  auto place = CityPlace(context_.recordset, context_.connection, p.PrayerCity.Text());
  if (!place) return;
  p.PrayerLatitude.SetText(place->latitude);
  p.PrayerLongitude.SetText(place->longitude);
  p.PrayerTimeZone.SetText(place->zone);
}

void PrayerAlarms::UpdatePrayerTimes() {
  PrayerPanel& p = context_.panel;
  auto times = ComputeDayTimes({p.PrayerLatitude.Text(), p.PrayerLongitude.Text(), p.PrayerTimeZone.Text()},
                               {p.PrayerDay.Text(), p.PrayerMonth.Text(), p.PrayerYear.Text()},
                               context_.designators);
  if (!times) return;
  p.FajrTime.SetText(times->fajr);
  p.DhuhrTime.SetText(times->dhuhr);
  p.AsrTime.SetText(times->asr);
  p.MaghribTime.SetText(times->maghrib);
  p.IshaTime.SetText(times->isha);
}

void PrayerAlarms::CheckPrayerAlerts() {
  PrayerPanel& p = context_.panel;
  if (p.PrayerAlertEnabled.Value() != 1) return;
  const LocalDateTime now = ReadLocalTime(context_.localTime);
  p.PrayerDate.SetText(FormatPrayerDate(now.year, now.month, now.day));
  if (auto date = SplitDate(p.PrayerDate.Text())) {
    p.PrayerDay.SetText(date->day);
    p.PrayerMonth.SetText(date->month);
    p.PrayerYear.SetText(date->year);
  }
  for (int i = 0; i < kPrayerCount; ++i) context_.switchCountdownTimer(i, true);
  p.PrayerClock.SetText(FormatClock(now.hour * 60 + now.minute, context_.designators));
  const std::wstring clock = p.PrayerClock.Text();
  const FivePrayers night = ShownNightTimes();
  for (int prayer : AdhansDue(clock, night)) ShowAdhanWindow(kAdhanPrayerNames[prayer]);
  if (!alarmSettingsWindow.EarlyAndIqama()) return;
  for (const Reminder& reminder : RemindersDue(clock, night, context_.designators)) alerts_.Add(reminder);
}

void PrayerAlarms::CountdownToPrayer(int prayer) {
  PrayerPanel& p = context_.panel;
  tovimo::ui::TextBox* const boxes[] = {&p.FajrCountdown, &p.DhuhrCountdown, &p.AsrCountdown, &p.MaghribCountdown,
                                        &p.IshaCountdown};
  if (prayer < 0 || prayer >= kPrayerCount) return;
  boxes[prayer]->SetText(prayer::CountdownToPrayer(p.PrayerClock.Text(), ShownNightTimes()[prayer],
                                                   context_.designators));
}

FivePrayers PrayerAlarms::ShownNightTimes() {
  PrayerPanel& p = context_.panel;
  const FivePrayers shown = {p.FajrTime.Text(), p.DhuhrTime.Text(), p.AsrTime.Text(), p.MaghribTime.Text(),
                             p.IshaTime.Text()};
  // The settings window writes the times and the place without a recompute: the neighbours follow the place and
  // the date the frame holds.
  const std::array<std::wstring, 6> texts = {p.PrayerLatitude.Text(), p.PrayerLongitude.Text(),
                                             p.PrayerTimeZone.Text(), p.PrayerDay.Text(),
                                             p.PrayerMonth.Text(), p.PrayerYear.Text()};
  if (texts != neighboursOf_) {
    neighboursOf_ = texts;
    neighbours_ = ComputeNeighbourTimes({texts[0], texts[1], texts[2]}, {texts[3], texts[4], texts[5]},
                                        context_.designators);
  }
  return NightTimes(p.PrayerClock.Text(), {shown, neighbours_}, context_.designators);
}

void PrayerAlarms::ShowAdhanWindow(const std::wstring& name) { adhans_.Add(name); }

void PrayerAlarms::OpenAdhanWindow(const std::wstring& name) {
  adhanName_ = name;
  adhanWindow.Show();
  if (auto* w = adhanWindow.Controls()) w->PrayerName.SetText(name);
}

void PrayerAlarms::StartAdhanWindow() {
  SwitchPrayerTimers(false);
  HoldMainWindow();
  tovimo::ui::SetTopMost(adhanWindow.Controls()->form.hwnd(), false);
  context_.adhanPlayer.SetUrl(AdhanSound());
  context_.adhanPlayer.SetVolume(100);
  (alarmSettingsWindow.SendToRoom() ? announceTimer_ : adhanRearmTimer_).SetEnabled(true);
}

std::wstring PrayerAlarms::AdhanSound() {
  if (adhanSoundWindow.SoundBoxText().empty()) return context_.programFolder + L"\\" + kDefaultAdhanSound;
  return settings::SettingsSection(context_.store, kAdhanSection).Read(kSoundKey);
}

void PrayerAlarms::AnnounceAdhan() {
  AlarmWait(kAnnounceSeconds);
  const std::wstring city = context_.panel.PrayerCity.Text();
  const std::wstring text =
      city.empty() ? kPostStartWithoutCity + std::wstring(kAdhanCaption) + L" " + adhanName_ + kAdhanPostEndWithoutCity
                   : kPostStart + std::wstring(kAdhanCaption) + L" " + adhanName_ + kByTimeOf + city + kAdhanPostEnd;
  StyleWholeText(announcementBox_, text);
  Post(announcementBox_);
}

void PrayerAlarms::PostNextPrayerNotice(tovimo::ui::RichTextBox& box) {
  AdhanWindow::Window& w = *adhanWindow.Controls();
  tovimo::ui::SetTopMost(w.form.hwnd(), false);
  const std::wstring name = w.PrayerName.Text();
  // The next prayer's time in this night: the Isha of Maghrib's date, even past midnight; after an Isha before
  // midnight the Fajr of the date after.
  const FivePrayers night = ShownNightTimes();
  std::wstring notice;
  if (name == kAdhanPrayerNames[3]) notice = kNoticeStart + std::wstring(kIshaNotice) + night[4] + kNoticeEnd;
  if (name == kAdhanPrayerNames[4]) notice = kNoticeStart + std::wstring(kFajrNotice) + night[0] + kNoticeEnd;
  if (notice.empty()) return;
  StyleWholeText(box, notice);
  bridge::ColorWords(box, kNoticeWord, kNoticeRed);
  Post(box);
}

void PrayerAlarms::OpenAlertWindow(const Reminder& reminder) {
  alertWindow.Show();
  PrayerSoonWindow::Window* w = alertWindow.Controls();
  if (!w) return;
  w->PrayerName.SetText(kAlertPrayerNames[reminder.prayer]);
  if (reminder.kind == ReminderKind::Iqama) w->Caption.SetText(kIqamaCaption);
}

void PrayerAlarms::StartAlertWindow() {
  SwitchPrayerTimers(false);
  HoldMainWindow();
  alertRearmTimer_.SetEnabled(true);
}

void PrayerAlarms::AlarmWait(double seconds) {
  const tovimo::ui::HeldFlag waiting(alarmWaiting_);
  tovimo::ui::Delay(context_.delayClock, seconds);
}

void PrayerAlarms::RearmPrayerAlerts() {
  AlarmWait(kRearmSeconds);
  PrayerPanel& p = context_.panel;
  for (tovimo::ui::TextBox* box : {&p.FajrCountdown, &p.DhuhrCountdown, &p.AsrCountdown, &p.MaghribCountdown,
                                   &p.IshaCountdown})
    box->SetText(L"");
  SwitchPrayerTimers(true);
}

// The countdowns first, then the clock.
void PrayerAlarms::SwitchPrayerTimers(bool on) {
  for (int i = 0; i < kPrayerCount; ++i) context_.switchCountdownTimer(i, on);
  context_.switchClockTimer(on);
}

void PrayerAlarms::HoldMainWindow() {
  if (mainHolds_++ == 0) mainWasVisible_ = IsWindowVisible(context_.mainWindow);
  ShowWindow(context_.mainWindow, SW_HIDE);
}

void PrayerAlarms::ReleaseMainWindow() {
  if (mainHolds_ == 0 || --mainHolds_ > 0) return;
  if (mainWasVisible_) ShowWindow(context_.mainWindow, SW_SHOW);
}

void PrayerAlarms::Post(tovimo::ui::RichTextBox& box) {
  // The box streams single-byte RTF; each byte travels as one wide character.
  const std::string rtf = box.Rtf();
  std::wstring wide(rtf.size(), L'\0');
  std::transform(rtf.begin(), rtf.end(), wide.begin(),
                 [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
  if (context_.post) context_.post(wide);
}

}  // namespace prayer
