#pragma once
// The place the alarms count with: the place boxes' texts once the user has finished typing them, never a place half
// typed ("3" on the way to "30.0444" is a place near the equator, with its own alarms). An edit is finished when the
// user leaves the box or presses Enter in it, or once kTypingPauseSeconds pass without a keystroke; a place the
// program writes into the boxes (the settings window's city, the start-up's saved place) is finished at once. Only
// a place is taken (IsPlace); anything else leaves the alarms with the place before.
#include <optional>

#include "prayer/DayTimes.h"

namespace prayer {

// How long typing may pause before the place typed counts: longer than the gap between the keys of a number typed
// at a slow pace, short enough that the alarms follow the place soon after the user stops.
inline constexpr double kTypingPauseSeconds = 1.5;

// Whether the texts are a place: a latitude of -90..90, a longitude of -180..180 and a zone of -12..14 hours (the
// offsets clocks keep), each a number.
bool IsPlace(const PlaceTexts& place);

class AlarmPlace {
 public:
  // A keystroke changed a place box at `now`, in seconds of a steady clock: an edit is under way.
  void Typed(double now);
  // The edit is done, or the program wrote the boxes: `boxes` becomes the place when it is one.
  void Finish(const PlaceTexts& boxes);
  // At `now`, finishes the edit under way when its keys have paused kTypingPauseSeconds.
  void Look(double now, const PlaceTexts& boxes);
  // The boxes were out of the user's reach until `now` (an alarm window hid them): an edit under way pauses from now.
  void Resume(double now);
  const PlaceTexts& Place() const { return place_; }

 private:
  PlaceTexts place_;
  std::optional<double> typedAt_;  // the last keystroke of the edit under way
};

}  // namespace prayer
