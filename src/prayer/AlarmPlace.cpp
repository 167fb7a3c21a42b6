#include "prayer/AlarmPlace.h"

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

void AlarmPlace::Typed(double now) { typedAt_ = now; }

void AlarmPlace::Finish(const PlaceTexts& boxes) {
  typedAt_.reset();
  if (IsPlace(boxes)) place_ = boxes;
}

void AlarmPlace::Look(double now, const PlaceTexts& boxes) {
  if (typedAt_ && now - *typedAt_ >= kTypingPauseSeconds) Finish(boxes);
}

void AlarmPlace::Resume(double now) {
  if (typedAt_) typedAt_ = now;
}

}  // namespace prayer
