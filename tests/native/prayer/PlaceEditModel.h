#pragma once
// The prayer panel's place boxes and alarms as PrayerAlarms wires them, without windows, for the tests of a place
// typed while the alarms run: the boxes' keys, Enter, the focus leaving a box, the settings window, alarm windows
// that hide the main window, and sleeps. The local clock and the steady clock run together from a start; the
// alarms' timer looks every tenth of a second. The user's acts wait while an alarm window hides the main window.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "prayer/AlarmPlace.h"
#include "prayer/AlarmSchedule.h"
#include "prayer/AlarmWatch.h"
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

class PlaceEditModel {
 public:
  static constexpr double kTick = 0.1;

  // The boxes hold `place` as the start-up wrote it; the clocks show `local` (local seconds).
  PlaceEditModel(const PlaceTexts& place, double local) : boxes_(place), local_(local) {
    alarmPlace_.Written(boxes_);
  }

  // The clocks run on by `seconds`, the timer looking every tick.
  void Pass(double seconds) {
    for (const double until = local_ + seconds - 1e-9; local_ < until;) {
      local_ += kTick;
      steady_ += kTick;
      Look();
    }
  }
  // Waits until no alarm window hides the main window, and a second more to find the box again.
  void WaitForTheMainWindow() {
    if (holding_ == 0) return;
    while (holding_ > 0) Pass(kTick);
    Pass(1);
  }
  // The machine sleeps `seconds`: both clocks jump.
  void Sleep(double seconds) {
    local_ += seconds;
    steady_ += seconds;
    sleeps_.push_back({local_ - seconds, local_});
    Look();
  }

  // A key in `box` leaves `text` in it.
  void Key(PlaceBox box, const std::wstring& text) {
    WaitForTheMainWindow();
    BoxText(boxes_, box) = text;
    focused_ = box;
    alarmPlace_.Typed(local_);
  }
  void Enter() {
    WaitForTheMainWindow();
    LookAgain(alarmPlace_.Finish(boxes_));
  }
  // The focus leaves the box typed in for `taker`.
  void FocusTo(FocusTaker taker) {
    WaitForTheMainWindow();
    if (!focused_) return;
    if (taker != FocusTaker::PlaceBox) focused_.reset();
    LookAgain(alarmPlace_.FocusLeft(taker, boxes_));
  }
  // The settings button clicked: its window stays open `seconds` and is closed with `city` chosen, or none; without
  // one the focus goes back to the box being typed in.
  void Settings(double seconds, std::optional<PlaceTexts> city) {
    const std::optional<PlaceBox> box = focused_;
    FocusTo(FocusTaker::SettingsButton);
    Pass(seconds);
    if (city) {
      for (PlaceBox b : {PlaceBox::Latitude, PlaceBox::Longitude, PlaceBox::Zone}) {
        BoxText(boxes_, b) = BoxText(*city, b);
        alarmPlace_.Written(boxes_);
      }
      LookAgain(alarmPlace_.Finish(boxes_));
    } else if (alarmPlace_.Editing()) {
      focused_ = box;
    }
  }

  const std::vector<AlarmStep>& Steps() const { return steps_; }
  const PlaceTexts& Boxes() const { return boxes_; }
  const PlaceTexts& Place() const { return alarmPlace_.Place(); }
  double Local() const { return local_; }
  // Whether the local moment was slept through.
  bool Slept(double local) const {
    return std::ranges::any_of(sleeps_, [local](const auto& s) { return local >= s.first && local < s.second; });
  }
  // The moment the sleep holding `local` ended; `local` itself when none did.
  double Woken(double local) const {
    for (const auto& [from, to] : sleeps_)
      if (local >= from && local < to) return to;
    return local;
  }

 private:
  void LookAgain(std::optional<double> from) {
    if (from) watch_.LookAgainFrom(*from);
  }
  void Look() {
    const TimesOfDay times = [this](std::int64_t day) -> const AdhanTimes& {
      return placeTimes_.Of(alarmPlace_.Place(), day);
    };
    for (const Alarm& alarm : watch_.Look(local_, times, true)) schedule_.Add(alarm, true, steady_, local_);
    schedule_.TakeDue(steady_, local_);
  }
  AlarmSteps Note() {
    return {.open = [this](const Alarm& a) {
              ++holding_;
              // The alarm window takes the focus from the box.
              if (focused_) LookAgain(alarmPlace_.FocusLeft(FocusTaker::Elsewhere, boxes_));
              steps_.push_back({'o', a, local_});
            },
            .post = [this](const Alarm& a) { steps_.push_back({'p', a, local_}); },
            .rearm = [this](const Alarm& a) {
              --holding_;
              steps_.push_back({'r', a, local_});
            }};
  }

  PlaceTexts boxes_;
  double local_, steady_ = 0;
  AlarmPlace alarmPlace_;
  PlaceTimes placeTimes_;
  AlarmWatch watch_;
  AlarmSchedule schedule_{Note()};
  int holding_ = 0;
  std::optional<PlaceBox> focused_;
  std::vector<std::pair<double, double>> sleeps_;
  std::vector<AlarmStep> steps_;
};

}  // namespace prayer
