#include "prayer/AlarmPlaceRule.h"

#include <algorithm>

#include "prayer/NumberText.h"

namespace prayer {

namespace {

bool Within(const std::wstring& text, double lowest, double highest) {
  const auto value = ParseNumber(text);
  return value && *value >= lowest && *value <= highest;
}

}  // namespace

bool IsPlace(const PlaceTexts& place) {
  return Within(place.latitude, -90, 90) && Within(place.longitude, -180, 180) && Within(place.zone, -12, 14);
}

void AlarmPlaceRule::Typed(double now) {
  TakeFinishedWhenSettled(now);
  editing_ = true;
  finished_.reset();
  if (!moveFrom_) moveFrom_ = now;
}

void AlarmPlaceRule::Written(const PlaceTexts& boxes) {
  if (editing_ || finished_ || settingsFrom_ || !IsPlace(boxes)) return;
  place_ = boxes;
  noPlaceTold_ = false;
}

void AlarmPlaceRule::EnterPressed(const PlaceTexts& boxes, double now) {
  TakeFinishedWhenSettled(now);
  Finish(boxes, now);
}

// Leaving the place boxes ends the move: what is finished is taken at once.
void AlarmPlaceRule::FocusMoved(FocusTaker taker, const PlaceTexts& boxes, double now) {
  TakeFinishedWhenSettled(now);
  if (taker != FocusTaker::OtherControl) return;
  if (editing_) Finish(boxes, now);
  if (finished_) Take(finished_->place);
  EndMove();
}

void AlarmPlaceRule::SettingsOpened(double now) {
  TakeFinishedWhenSettled(now);
  settingsFrom_ = now;
}

// Without a city he comes back to the boxes as he left them: the edit goes on, and a place finished waits anew.
void AlarmPlaceRule::SettingsClosed(bool cityChosen, const PlaceTexts& boxes, double now) {
  const double opened = settingsFrom_.value_or(now);
  settingsFrom_.reset();
  if (!cityChosen) {
    if (finished_) finished_->since = now;
    return;
  }
  editing_ = false;
  noPlaceTold_ = !IsPlace(boxes);
  if (noPlaceTold_ || boxes == place_) {
    EndMove();
    return;
  }
  moveFrom_ = std::min(moveFrom_.value_or(opened), opened);
  Take(boxes);
  EndMove();
}

void AlarmPlaceRule::AlarmWindowOpened() { ++alarmWindows_; }

// The main window is back: a place finished waits anew for him to go on.
void AlarmPlaceRule::AlarmWindowClosed(double now) {
  if (alarmWindows_ > 0 && --alarmWindows_ == 0 && finished_) finished_->since = now;
}

std::vector<Alarm> AlarmPlaceRule::Look(double now, bool switchOn, const TimesOfDay& times, bool reminders) {
  TakeFinishedWhenSettled(now);
  if (!switchOn) {
    watch_.LoseSight();
    return {};
  }
  return watch_.Look(now, times, reminders);
}

PlaceTexts AlarmPlaceRule::PlaceToSave(const PlaceTexts& boxes) const {
  return editing_ || !IsPlace(boxes) ? place_ : boxes;
}

// A place that is the place already ends the move; one that is no place leaves it under way, for him to put right.
void AlarmPlaceRule::Finish(const PlaceTexts& boxes, double now) {
  editing_ = false;
  noPlaceTold_ = !IsPlace(boxes);
  if (noPlaceTold_) return;
  if (boxes == place_) {
    EndMove();
    return;
  }
  finished_ = Finished{boxes, now};
}

// Taken, the place leaves the move under way: a next box typed after the wait still has the minutes since the
// move's first key looked at again. A clock set back during the wait ends it.
void AlarmPlaceRule::TakeFinishedWhenSettled(double now) {
  if (!finished_ || alarmWindows_ > 0 || settingsFrom_) return;
  const double waited = now - finished_->since;
  if (waited >= 0 && waited < kSettleSeconds) return;
  Take(finished_->place);
}

void AlarmPlaceRule::Take(const PlaceTexts& place) {
  place_ = place;
  if (moveFrom_) watch_.LookAgainFrom(*moveFrom_);
  finished_.reset();
}

void AlarmPlaceRule::EndMove() {
  moveFrom_.reset();
  finished_.reset();
}

}  // namespace prayer
