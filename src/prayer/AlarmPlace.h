#pragma once
// The place the alarms count with: the place boxes' texts once the user has finished typing them, never a place half
// typed ("3" on the way to "30.0444" is a place near the equator, with its own alarms). An edit ends only by the
// user's own act: Enter in a place box, or the keyboard focus gone to another control of the main window. A pause,
// a wake from sleep, an alarm window, the settings window or another program taking the focus end nothing; the
// settings window's city, when one is chosen, finishes the place. A place the program writes into the boxes while
// no edit is under way (the start-up's saved place) counts at once. Only a place is taken (IsPlace); anything else
// leaves the alarms with the place before.
#include <optional>

#include "prayer/DayTimes.h"

namespace prayer {

// Whether the texts are a place: a latitude of -90..90, a longitude of -180..180 and a zone of -12..14 hours (the
// offsets clocks keep), each a number.
bool IsPlace(const PlaceTexts& place);

// Where the keyboard focus went when it left a place box.
enum class FocusTaker {
  PlaceBox,        // another place box: the same edit goes on
  SettingsButton,  // the settings window's button: its window decides
  OtherControl,    // any other control of the main window: the edit is finished
  Elsewhere,       // an alarm window, the settings window, another program, nowhere
};

class AlarmPlace {
 public:
  // A key changed a place box at `now`, in local seconds (LocalClock.h): an edit is under way from its first key.
  void Typed(double now);
  // The program wrote `boxes`: the place at once when no edit is under way; during one, the edit's end decides.
  void Written(const PlaceTexts& boxes);
  // The focus left a place box for `taker`: the edit ends when it went to another control of the main window.
  std::optional<double> FocusLeft(FocusTaker taker, const PlaceTexts& boxes);
  // The edit is done (Enter, the focus on another control, a city chosen in the settings window): `boxes` becomes
  // the place when it is one. When that changes the place after an edit, returns the local second of the edit's
  // first key: the minutes since then were looked at with the place before (AlarmWatch::LookAgainFrom).
  std::optional<double> Finish(const PlaceTexts& boxes);
  bool Editing() const { return editFrom_.has_value(); }
  const PlaceTexts& Place() const { return place_; }

 private:
  PlaceTexts place_;
  std::optional<double> editFrom_;  // the first key of the edit under way
};

}  // namespace prayer
