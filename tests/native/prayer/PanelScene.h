#pragma once
// The prayer panel without windows, for the tests of a place typed while the alarms run: the real rule
// (AlarmPlaceRule) fed the user's acts as the panel's wiring feeds them, and the real alarms' schedule taking its
// steps at the timer's looks, every tenth of a second. The local clock and the steady clock run together from a
// start; a sleep moves both. The scene decides nothing: the boxes hold what the user typed, and his acts wait while
// an alarm window hides the main window.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "prayer/AlarmPlaceRule.h"
#include "prayer/AlarmSchedule.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"

namespace prayer {

enum class PlaceBox { Latitude, Longitude, Zone };

inline std::wstring& BoxText(PlaceTexts& place, PlaceBox box) {
  return box == PlaceBox::Latitude ? place.latitude : box == PlaceBox::Longitude ? place.longitude : place.zone;
}

// What an alarm's windows did, by the local clock.
struct AlarmStep {
  char what;  // 'o' opened, 'p' posted, 'r' re-armed
  Alarm alarm;
  double local;
};

class PanelScene {
 public:
  static constexpr double kTick = 0.1;

  // The boxes hold `place` as the start-up wrote it; the clocks show `local` (local seconds).
  PanelScene(const PlaceTexts& place, double local) : boxes_(place), local_(local) { rule_.Written(boxes_); }

  // The clocks run on by `seconds`, the timer looking every tick.
  void Pass(double seconds) {
    for (const double until = local_ + seconds - 1e-9; local_ < until;) {
      local_ += kTick;
      steady_ += kTick;
      Look();
    }
  }
  // The machine sleeps `seconds`: both clocks jump.
  void Sleep(double seconds) {
    local_ += seconds;
    steady_ += seconds;
    sleeps_.push_back({local_ - seconds, local_});
    Look();
  }
  // The user switches the alarms on or off.
  void Switch(bool on) { switchOn_ = on; }

  // A key in `box` leaves `text` in it.
  void Key(PlaceBox box, const std::wstring& text) {
    WaitForTheMainWindow();
    BoxText(boxes_, box) = text;
    rule_.Typed(local_);
  }
  void Enter() {
    WaitForTheMainWindow();
    rule_.EnterPressed(boxes_, local_);
  }
  // The keyboard focus goes to `taker`: his click or tab there, or another program taking it.
  void FocusTo(FocusTaker taker) {
    if (taker != FocusTaker::Elsewhere) WaitForTheMainWindow();
    rule_.FocusMoved(taker, boxes_, local_);
  }
  // The settings button clicked: its window stays open `seconds` while the alarms run, and is closed with `city`
  // chosen (its place then written into the boxes, a box at a time), or none.
  void Settings(double seconds, std::optional<PlaceTexts> city) {
    FocusTo(FocusTaker::SettingsButton);
    rule_.SettingsOpened(local_);
    FocusTo(FocusTaker::Elsewhere);
    Pass(seconds);
    if (city)
      for (PlaceBox b : {PlaceBox::Latitude, PlaceBox::Longitude, PlaceBox::Zone}) {
        BoxText(boxes_, b) = BoxText(*city, b);
        rule_.Written(boxes_);
      }
    rule_.SettingsClosed(city.has_value(), boxes_, local_);
    FocusTo(FocusTaker::Elsewhere);
  }
  // What the close saves.
  PlaceTexts Close() const { return rule_.PlaceToSave(boxes_); }

  const std::vector<AlarmStep>& Steps() const { return steps_; }
  const PlaceTexts& Boxes() const { return boxes_; }
  const PlaceTexts& Place() const { return rule_.Place(); }
  bool NoPlaceTold() const { return rule_.NoPlaceTold(); }
  double Local() const { return local_; }
  // The moment the sleep holding `local` ended; `local` itself when none did.
  double Woken(double local) const {
    for (const auto& [from, to] : sleeps_)
      if (local >= from && local < to) return to;
    return local;
  }

 private:
  // Until no alarm window hides the main window, and a second more to find the box again.
  void WaitForTheMainWindow() {
    if (!rule_.AlarmWindowsOpen()) return;
    while (rule_.AlarmWindowsOpen()) Pass(kTick);
    Pass(1);
  }
  void Look() {
    const TimesOfDay times = [this](std::int64_t day) -> const AdhanTimes& {
      return placeTimes_.Of(rule_.Place(), day);
    };
    for (const Alarm& alarm : rule_.Look(local_, switchOn_, times, true)) schedule_.Add(alarm, true, steady_, local_);
    schedule_.TakeDue(steady_, local_);
  }
  AlarmSteps Note() {
    return {.open = [this](const Alarm& a) {
              // Its window hides the main window, whose focus goes with it.
              rule_.AlarmWindowOpened();
              rule_.FocusMoved(FocusTaker::Elsewhere, boxes_, local_);
              steps_.push_back({'o', a, local_});
            },
            .post = [this](const Alarm& a) { steps_.push_back({'p', a, local_}); },
            .rearm = [this](const Alarm& a) {
              rule_.AlarmWindowClosed(local_);
              steps_.push_back({'r', a, local_});
            }};
  }

  PlaceTexts boxes_;
  double local_, steady_ = 0;
  bool switchOn_ = true;
  AlarmPlaceRule rule_;
  PlaceTimes placeTimes_;
  AlarmSchedule schedule_{Note()};
  std::vector<std::pair<double, double>> sleeps_;
  std::vector<AlarmStep> steps_;
};

inline void PrintTo(const Alarm& alarm, std::ostream* out) {
  const char* kinds[] = {"adhan", "early warning", "iqama"};
  const char* prayers[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
  *out << kinds[static_cast<int>(alarm.kind)] << " of " << prayers[alarm.prayer] << " at "
       << alarm.minute % kDayMinutes / 60 << ":" << alarm.minute % 60;
}

// Local seconds of the date and time, and its minute as the alarms count minutes.
inline double At(int year, int month, int day, int hour, int minute, double second = 0) {
  return LocalSeconds({year, month, day, hour, minute}) + second;
}
inline std::int64_t MinuteOf(int year, int month, int day, int hour, int minute) {
  return static_cast<std::int64_t>(At(year, month, day, hour, minute) / 60);
}

// The alarms whose windows opened, in order; the adhans only, unless asked.
inline std::vector<Alarm> Opened(const PanelScene& scene, bool reminders = false) {
  std::vector<Alarm> opened;
  for (const AlarmStep& step : scene.Steps())
    if (step.what == 'o' && (reminders || step.alarm.kind == AlarmKind::Adhan)) opened.push_back(step.alarm);
  return opened;
}

// Seconds from the start of the alarm's minute to its post; none when it was not posted.
inline std::optional<double> PostedAfterItsMinute(const PanelScene& scene, const Alarm& alarm) {
  for (const AlarmStep& step : scene.Steps())
    if (step.what == 'p' && step.alarm == alarm) return step.local - alarm.minute * 60.0;
  return std::nullopt;
}

// Keys typed `gap` seconds apart, the box's text after each.
inline void Keys(PanelScene& scene, PlaceBox box, const std::vector<std::wstring>& texts, double gap) {
  for (const std::wstring& text : texts) {
    scene.Key(box, text);
    scene.Pass(gap);
  }
}

// `text` typed over the box's whole text, a key at a time, `gap` seconds apart.
inline void TypeOver(PanelScene& scene, PlaceBox box, const std::wstring& text, double gap) {
  std::vector<std::wstring> texts;
  for (std::size_t typed = 1; typed <= text.size(); ++typed) texts.push_back(text.substr(0, typed));
  Keys(scene, box, texts, gap);
}

}  // namespace prayer
