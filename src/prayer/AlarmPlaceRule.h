#pragma once
// The place the alarms count with and the minutes they look at, as the user's acts on the prayer panel decide them:
// his keys, Enter and the keyboard focus in the place boxes, the settings window, the alarm windows over the main
// window, his switch and the close. The panel's wiring feeds it these events and decides nothing of its own.
//
// A place is taken only once the user has finished it, never half typed ("3" on the way to "30.0444" is a place near
// the equator, with its own alarms). An edit begins with a key in a place box and ends only by his own act: Enter in
// a place box, or the focus on another control of the main window, wherever it comes from (his click there once back
// from another program ends an edit he left open). A pause, a sleep, an alarm window, the settings window or another
// program taking the focus end nothing. What an edit ends with counts only when it is a place (IsPlace); otherwise he
// is told so beside the boxes and the alarms keep the place before.
//
// A move is the edits that follow one another in the place boxes, Enter after each box or not: from its first key
// until the focus goes to another control of the main window, a city is chosen, or an edit leaves the place as it
// was. A place finished by Enter waits kSettleSeconds for him to go on: a key in a place box meanwhile goes on with
// the move and the alarms keep the place before it, so the place between two boxes is taken only when he waits
// longer than that; the wait stands still while an alarm window or the settings window is over the main window, and
// the focus on another control of the main window ends it at once. A city chosen in the settings window is taken
// when the window closes. Each place taken in a move has the minutes since the move's first key looked at again
// (since the settings window opened, when that was earlier), those within the catch-up; a place the program writes
// while no edit is under way (the start-up's saved place) counts at once. While the switch is off nothing is looked
// at, and no minute it was off throughout is looked at again afterwards (AlarmWatch).
//
// The close saves the place the alarms count with while an edit is under way or the boxes hold no place, and the
// boxes' finished place otherwise.
#include <optional>
#include <vector>

#include "prayer/AlarmWatch.h"
#include "prayer/DayTimes.h"

namespace prayer {

// Whether the texts are a place: a latitude of -90..90, a longitude of -180..180 and a zone of -12..14 hours (the
// offsets clocks keep), each a number.
bool IsPlace(const PlaceTexts& place);

// Where the keyboard focus went.
enum class FocusTaker {
  PlaceBox,        // a place box: the move goes on
  SettingsButton,  // the settings window's button: its window decides
  OtherControl,    // any other control of the main window: the user has left the place boxes
  Elsewhere,       // the main window itself, an alarm window, the settings window, another program, nowhere
};

// How long a place finished by Enter waits for a key in a place box before the alarms take it.
inline constexpr double kSettleSeconds = 20;

class AlarmPlaceRule {
 public:
  // Each `now` is the local clock, in local seconds (LocalClock.h); each `boxes` what the place boxes hold.
  void Typed(double now);
  // The program wrote into a box.
  void Written(const PlaceTexts& boxes);
  void EnterPressed(const PlaceTexts& boxes, double now);
  void FocusMoved(FocusTaker taker, const PlaceTexts& boxes, double now);
  void SettingsOpened(double now);
  // The settings window closed, having written its city's place into the boxes when one was chosen.
  void SettingsClosed(bool cityChosen, const PlaceTexts& boxes, double now);
  void AlarmWindowOpened();
  void AlarmWindowClosed(double now);
  // The timer's look: the alarms come due since the last, none while the switch is off (AlarmWatch). `times`
  // gives the times of Place().
  std::vector<Alarm> Look(double now, bool switchOn, const TimesOfDay& times, bool reminders);
  // What the close saves.
  PlaceTexts PlaceToSave(const PlaceTexts& boxes) const;

  const PlaceTexts& Place() const { return place_; }
  // The last edit ended with no place in the boxes: he is told so beside them.
  bool NoPlaceTold() const { return noPlaceTold_; }
  bool AlarmWindowsOpen() const { return alarmWindows_ > 0; }

 private:
  struct Finished {
    PlaceTexts place;
    double since;  // the settle's start
  };

  void Finish(const PlaceTexts& boxes, double now);
  void TakeFinishedWhenSettled(double now);
  // The place the alarms count with from now, the minutes since the move's first key looked at again.
  void Take(const PlaceTexts& place);
  void EndMove();

  PlaceTexts place_;
  bool editing_ = false;
  std::optional<double> moveFrom_;       // the first key of the move under way
  std::optional<Finished> finished_;     // finished by Enter, waiting for the settle
  std::optional<double> settingsFrom_;   // the settings window is open since
  int alarmWindows_ = 0;
  bool noPlaceTold_ = false;
  AlarmWatch watch_;
};

}  // namespace prayer
