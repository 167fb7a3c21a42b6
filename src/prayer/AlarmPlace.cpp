/*
 * Keeps the place in force and the time an edit began. Typed opens an edit, Written changes
 * nothing during one, and Finish, called directly or by FocusLeft, ends it and decides whether the
 * boxes become the place.
 */
#include "prayer/AlarmPlace.h"

#include <utility>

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

void AlarmPlace::Typed(double now) {
  // Keys at 100 and 105 leave 100, the time Finish returns.
  if (!editFrom_) editFrom_ = now;
}

void AlarmPlace::Written(const PlaceTexts& boxes) {
  if (!editFrom_ && IsPlace(boxes)) place_ = boxes;
}

std::optional<double> AlarmPlace::FocusLeft(FocusTaker taker, const PlaceTexts& boxes) {
  if (taker != FocusTaker::OtherControl) return std::nullopt;
  return Finish(boxes);
}

std::optional<double> AlarmPlace::Finish(const PlaceTexts& boxes) {
  // The edit ends even when the boxes are refused or unchanged. Without a key typed, the place can
  // change and the result is still empty.
  const std::optional<double> from = std::exchange(editFrom_, std::nullopt);
  if (!IsPlace(boxes) || boxes == place_) return std::nullopt;
  place_ = boxes;
  return from;
}

}  // namespace prayer
