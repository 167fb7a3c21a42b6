#include "prayer/PrayerAlarms.h"

#include <optional>
#include <utility>

#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/RtfBytes.h"
#include "prayer/AlertsDue.h"
#include "prayer/CityPlace.h"
#include "prayer/ClockText.h"
#include "prayer/Countdown.h"
#include "prayer/DayTimes.h"
#include "prayer/LocalClock.h"
#include "prayer/PrayerTexts.h"
#include "settings/SettingsSection.h"
#include "ui/SetTopMost.h"

namespace prayer {
namespace {

constexpr int kScheduleMilliseconds = 100;
constexpr int kFajr = 0, kMaghrib = 3, kIsha = 4;
constexpr COLORREF kPostBlue = 0xFF0000;
constexpr std::int32_t kNoticeRed = 255;

std::wstring LocaleText(LCTYPE type) {
  wchar_t text[16] = {};
  if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 16)) return {};
  return text;
}

// The whole text bold and of size 10, in blue when asked, else in the box's own colour.
void StyleWholeText(tovimo::ui::RichTextBox& box, const std::wstring& text, bool blue = true) {
  box.SetText(text);
  bridge::SelectWholeText(box);
  if (blue) box.SetSelColor(kPostBlue);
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
      focusWatch_([this](HWND taker) {
        placeRule_.FocusMoved(FocusTakerOf(taker), context_.panel.Place(), LocalNow());
        ShowPlaceNotice();
      }),
      schedule_({.open = [this](const Alarm& alarm) { OpenAlarmWindow(alarm); },
                 .post =
                     [this](const Alarm& alarm) {
                       if (alarm.kind == AlarmKind::Adhan) {
                         AnnounceAdhan(alarm.prayer);
                       } else {
                         PostReminder(alarm);
                       }
                     },
                 .rearm = [this](const Alarm& alarm) { RearmPrayerAlerts(alarm); }}) {
  PrayerPanel& panel = context_.panel;
  announcementBox_.Create({panel.form().hwnd(), {0, 0, 10, 10}, false});
  reminderBox_.Create({panel.form().hwnd(), {0, 0, 10, 10}, false});
  panel.PrayerDate.onTextChanged = [this] { UpdatePrayerTimes(); };
  panel.PrayerClock.onTextChanged = [this] { UpdatePrayerTimes(); };
  panel.ComputeButton.onClick = [this] { UpdatePrayerTimes(); };
  panel.AdhanSoundButton.onClick = [this] { adhanSoundWindow.ShowModal(); };
  WatchPlaceBoxes();
  adhanWindow.onLoad = [this] { StartAdhanWindow(); };
  adhanWindow.onUnload = [this](tovimo::ui::RichTextBox& box) { PostNextPrayerNotice(box); };
  alertWindow.onDismiss = [this] { ShowMainWindowAgain(); };
  scheduleTimer_.SetInterval(kScheduleMilliseconds);
  scheduleTimer_.onTick = [this] { RunAlarmSchedule(); };
  scheduleTimer_.SetEnabled(true);
}

PrayerAlarms::~PrayerAlarms() = default;

// The rule decides what each act does (AlarmPlaceRule.h); the boxes' notice shows what it tells.
void PrayerAlarms::WatchPlaceBoxes() {
  PrayerPanel& p = context_.panel;
  placeRule_.Written(p.Place());
  for (tovimo::ui::TextBox* box : {&p.PrayerLatitude, &p.PrayerLongitude, &p.PrayerTimeZone}) {
    box->onTextChanged = [this, box] {
      if (box->ChangeTyped()) {
        placeRule_.Typed(LocalNow());
      } else {
        placeRule_.Written(context_.panel.Place());
        ShowPlaceNotice();
      }
    };
    box->onKeyDown = [this](UINT key) {
      if (key == VK_RETURN) {
        placeRule_.EnterPressed(context_.panel.Place(), LocalNow());
        ShowPlaceNotice();
      }
      return false;
    };
  }
  p.PrayerSettingsButton.onClick = [this] {
    placeRule_.SettingsOpened(LocalNow());
    const bool cityChosen = alarmSettingsWindow.ShowModal();
    placeRule_.SettingsClosed(cityChosen, context_.panel.Place(), LocalNow());
    ShowPlaceNotice();
  };
}

FocusTaker PrayerAlarms::FocusTakerOf(HWND taker) const {
  const PrayerPanel& p = context_.panel;
  if (!taker) return FocusTaker::Elsewhere;
  if (taker == p.PrayerLatitude.hwnd() || taker == p.PrayerLongitude.hwnd() || taker == p.PrayerTimeZone.hwnd())
    return FocusTaker::PlaceBox;
  if (taker == p.PrayerSettingsButton.hwnd()) return FocusTaker::SettingsButton;
  return IsChild(context_.mainWindow, taker) ? FocusTaker::OtherControl : FocusTaker::Elsewhere;
}

void PrayerAlarms::ShowPlaceNotice() {
  context_.panel.PlaceNotice.SetText(placeRule_.NoPlaceTold() ? kNoPlaceNotice : L"");
}

// The main window as the alarm windows found it, the keyboard focus left where the user has it: in front again only
// when he was in it.
void PrayerAlarms::ShowMainWindowAgain() {
  if (!mainWasVisible_) return;
  ShowWindow(context_.mainWindow, mainWasActive_ ? SW_SHOW : SW_SHOWNA);
}

double PrayerAlarms::LocalNow() { return LocalSeconds(ReadLocalTime(context_.localTime)); }

void PrayerAlarms::WritePlaceToSave() {
  PrayerPanel& p = context_.panel;
  p.SetPlace(placeRule_.PlaceToSave(p.Place()));
}

// A first start shows a city but no place: the city's row gives it, so today's times show at once. A city with
// no row leaves the boxes empty.
void PrayerAlarms::FillCityPlace() {
  PrayerPanel& p = context_.panel;
  if (!p.PrayerLatitude.Text().empty() || !p.PrayerLongitude.Text().empty() || !p.PrayerTimeZone.Text().empty())
    return;
  auto place = CityPlace(context_.recordset, context_.connection, p.PrayerCity.Text());
  if (place) p.SetPlace(*place);
}

// The date the frame's clock shows; before the clock's first tick, today's.
void PrayerAlarms::UpdatePrayerTimes() {
  PrayerPanel& p = context_.panel;
  const std::int64_t day = clockShown_ ? SplitMinute(*clockShown_).day : LocalDay(ReadLocalTime(context_.localTime));
  if (auto times = ComputeDayTimes(p.Place(), day, context_.designators)) p.ShowPrayerTimes(*times);
}

void PrayerAlarms::CheckPrayerAlerts() {
  PrayerPanel& p = context_.panel;
  if (p.PrayerAlertEnabled.Value() != 1) return;
  const LocalDateTime now = ReadLocalTime(context_.localTime);
  // Kept before the texts change: their handlers compute the times of the date shown.
  clockShown_ = LocalDay(now) * kDayMinutes + now.hour * 60 + now.minute;
  p.PrayerDate.SetText(FormatPrayerDate(now.year, now.month, now.day));
  for (int i = 0; i < kPrayerCount; ++i) context_.switchCountdownTimer(i, true);
  p.PrayerClock.SetText(FormatClock(now.hour * 60 + now.minute, context_.designators));
}

void PrayerAlarms::RunAlarmSchedule() {
  const double now = context_.delayClock.Now();
  const double local = LocalNow();
  const bool switchOn = context_.panel.PrayerAlertEnabled.Value() == 1;
  const bool reminders = switchOn && alarmSettingsWindow.EarlyAndIqama();
  const TimesOfDay times = [this](std::int64_t day) -> const AdhanTimes& { return TimesOf(day); };
  for (const Alarm& alarm : placeRule_.Look(local, switchOn, times, reminders))
    schedule_.Add(alarm, alarmSettingsWindow.SendToRoom(), now, local);
  schedule_.TakeDue(now, local);
  // Once the last window is re-armed and no alarm waiting for its turn has opened another.
  if (std::exchange(rearmedLast_, false) && !placeRule_.AlarmWindowsOpen()) {
    SwitchPrayerTimers(true);
    ShowMainWindowAgain();
  }
}

void PrayerAlarms::CountdownToPrayer(int prayer) {
  PrayerPanel& p = context_.panel;
  tovimo::ui::TextBox* const boxes[] = {&p.FajrCountdown, &p.DhuhrCountdown, &p.AsrCountdown, &p.MaghribCountdown,
                                        &p.IshaCountdown};
  if (prayer < 0 || prayer >= kPrayerCount) return;
  std::optional<MinuteOfDay> clock, time;
  if (clockShown_) {
    const auto [day, minute] = SplitMinute(*clockShown_);
    clock = minute;
    time = NightTimes(minute, TimesOf(day))[prayer];
  }
  boxes[prayer]->SetText(prayer::CountdownToPrayer(clock, time));
}

const AdhanTimes& PrayerAlarms::TimesOf(std::int64_t day) {
  return context_.alarmTimes ? context_.alarmTimes(day) : placeTimes_.Of(placeRule_.Place(), day);
}

void PrayerAlarms::OpenAlarmWindow(const Alarm& alarm) {
  // The prayer clock and its countdowns stand still and the main window is hidden until the last window open is
  // re-armed. A window opened in the take that re-armed the last one finds the main window still hidden by it.
  if (!placeRule_.AlarmWindowsOpen() && !rearmedLast_) {
    mainWasVisible_ = IsWindowVisible(context_.mainWindow);
    mainWasActive_ = GetForegroundWindow() == context_.mainWindow;
  }
  placeRule_.AlarmWindowOpened();
  SwitchPrayerTimers(false);
  ShowWindow(context_.mainWindow, SW_HIDE);
  if (alarm.kind == AlarmKind::Adhan) {
    adhanAlarm_ = alarm;
    adhanWindow.Show();
    if (auto* w = adhanWindow.Controls()) w->PrayerName.SetText(kAdhanPrayerNames[alarm.prayer]);
    return;
  }
  alertWindow.Show();
  PrayerSoonWindow::Window* w = alertWindow.Controls();
  if (!w) return;
  w->PrayerName.SetText(kAlertPrayerNames[alarm.prayer]);
  if (alarm.kind == AlarmKind::Iqama) w->Caption.SetText(kIqamaCaption);
}

void PrayerAlarms::StartAdhanWindow() {
  tovimo::ui::SetTopMost(adhanWindow.Controls()->form.hwnd(), false);
  context_.adhanPlayer.SetUrl(AdhanSound());
  context_.adhanPlayer.SetVolume(100);
}

std::wstring PrayerAlarms::AdhanSound() {
  if (adhanSoundWindow.SoundBoxText().empty()) return context_.programFolder + L"\\" + kDefaultAdhanSound;
  return settings::SettingsSection(context_.store, kAdhanSection).Read(kSoundKey);
}

// In blue.
void PrayerAlarms::AnnounceAdhan(int prayer) {
  const std::wstring city = context_.panel.PrayerCity.Text();
  const std::wstring adhan = std::wstring(kAdhanCaption) + L" " + kAdhanPrayerNames[prayer];
  StyleWholeText(announcementBox_, city.empty() ? kPostStartWithoutCity + adhan + kAdhanPostEndWithoutCity
                                                : kPostStart + adhan + kByTimeOf + city + kAdhanPostEnd);
  Post(announcementBox_);
}

// The text its window slides across, in the box's own colour.
void PrayerAlarms::PostReminder(const Alarm& reminder) {
  const std::wstring city = context_.panel.PrayerCity.Text();
  const std::wstring text = std::wstring(reminder.kind == AlarmKind::Iqama ? kIqamaCaption : kEarlyWarningCaption) +
                            L" " + kAlertPrayerNames[reminder.prayer];
  StyleWholeText(reminderBox_, city.empty() ? kPostStart + text + kAlertPostEndWithoutCity
                                            : kPostStart + text + kByTimeOf + city + kAlertPostEnd,
                 false);
  Post(reminderBox_);
}

void PrayerAlarms::PostNextPrayerNotice(tovimo::ui::RichTextBox& box) {
  tovimo::ui::SetTopMost(adhanWindow.Controls()->form.hwnd(), false);
  const int prayer = adhanAlarm_.prayer;
  if (prayer != kMaghrib && prayer != kIsha) return;
  // The next prayer's time in the adhan's night: the Isha of Maghrib's date, even past midnight; after an Isha before
  // midnight the Fajr of the date after.
  const auto [day, clock] = SplitMinute(adhanAlarm_.minute);
  const auto next = NightTimes(clock, TimesOf(day))[prayer == kMaghrib ? kIsha : kFajr];
  const std::wstring time = next ? FormatClock(*next, context_.designators) : std::wstring();
  StyleWholeText(box, kNoticeStart + std::wstring(prayer == kMaghrib ? kIshaNotice : kFajrNotice) + time + kNoticeEnd);
  bridge::ColorWords(box, kNoticeWord, kNoticeRed);
  Post(box);
}

// The countdowns emptied and the window closed; the prayer timers go on at the end of the schedule's tick.
void PrayerAlarms::RearmPrayerAlerts(const Alarm& alarm) {
  PrayerPanel& p = context_.panel;
  for (tovimo::ui::TextBox* box : {&p.FajrCountdown, &p.DhuhrCountdown, &p.AsrCountdown, &p.MaghribCountdown,
                                   &p.IshaCountdown})
    box->SetText(L"");
  if (alarm.kind == AlarmKind::Adhan) {
    adhanWindow.Close();
  } else {
    alertWindow.Close();
  }
  const bool wereOpen = placeRule_.AlarmWindowsOpen();
  placeRule_.AlarmWindowClosed(LocalNow());
  if (wereOpen && !placeRule_.AlarmWindowsOpen()) rearmedLast_ = true;
}

// The countdowns first, then the clock.
void PrayerAlarms::SwitchPrayerTimers(bool on) {
  for (int i = 0; i < kPrayerCount; ++i) context_.switchCountdownTimer(i, on);
  context_.switchClockTimer(on);
}

void PrayerAlarms::Post(tovimo::ui::RichTextBox& box) {
  if (context_.post) context_.post(bridge::RtfBytesAsWide(box.Rtf()));
}

}  // namespace prayer
