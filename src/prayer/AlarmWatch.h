#pragma once
// Watches the local clock for the alarms' minutes: the adhan at each prayer's time and, when they are on, the early
// warning and the iqama reminder, each decided minute by minute as AlertsDue decides them. Each alarm comes once,
// kept by its kind, its prayer and the minute the times it came for gave it: a clock set back does not bring it
// again, and one that passed over its minute between two looks (a time sync, a wake from sleep, a machine too busy
// to run the timers) brings it at the next look, late, when that look is at most kCatchUpSeconds after its minute
// began. After a larger jump it does not come that night.
// Times that change between two looks in one minute (a new place) bring their alarms of that minute that have not
// come in it; an alarm that came for other times is no reason to keep one of the new times silent later that night.
// A place finished after an edit has the minutes since the edit's first key looked at again (LookAgainFrom), those
// within the catch-up: what they hold for it comes at the next look, late, and what came in them already does not
// come twice.
// The switch is the user's: while the alarms are off (LoseSight) no minute is looked at, and none of those minutes
// is caught up or looked at again afterwards; the minute they come back on in is looked at, as the clock shows it.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "prayer/AlertsDue.h"

namespace prayer {

enum class AlarmKind { Adhan, EarlyWarning, Iqama };

struct Alarm {
  AlarmKind kind;
  int prayer;           // 0 Fajr .. 4 Isha
  std::int64_t minute;  // the local minute it is due in, counted from 1970-01-01 00:00 (LocalClock.h)
  bool operator==(const Alarm&) const = default;
};

// An alarm's minute as its local date, a day number of LocalClock.h, and its minute of that day.
struct DayAndMinute {
  std::int64_t day;
  MinuteOfDay minute;
};
DayAndMinute SplitMinute(std::int64_t minute);

// The prayer times of a local date, a day number of LocalClock.h; kept by the giver until the next call.
using TimesOfDay = std::function<const AdhanTimes&(std::int64_t day)>;

// How late a passed alarm may still come, counted from the start of its minute by the local clock; the alarms'
// schedule (AlarmSchedule.h) drops the steps that come later than that.
inline constexpr double kCatchUpSeconds = 120;

class AlarmWatch {
 public:
  // The alarms due in the minutes the clock has reached since the last look, `now` in local seconds (LocalClock.h):
  // in the order of their minutes, within one the adhans and then the reminders, by prayer. With `reminders` off
  // only the adhans come.
  std::vector<Alarm> Look(double now, const TimesOfDay& times, bool reminders);
  // The alarms are off: the minutes the clock passes until the next look are not caught up, nor looked at again.
  void LoseSight() {
    lastMinute_.reset();
    againFrom_.reset();
  }
  // The next look looks again at the minutes from the one holding `from` (local seconds), those that began at most
  // kCatchUpSeconds before it and since the alarms last came on: they were looked at with times that have changed
  // since.
  void LookAgainFrom(double from);

 private:
  std::optional<std::int64_t> lastMinute_;  // none before the first look and while the alarms are off
  std::optional<std::int64_t> againFrom_;   // the first minute the next look looks at again
  std::int64_t onFrom_ = 0;                 // the earliest minute looked at since the alarms came on
  // What the last look saw in its minute: a look that sees the same in it has nothing new.
  bool lastReminders_ = false;
  AdhanTimes lastTimes_;
  std::set<std::tuple<AlarmKind, int, std::int64_t>> sounded_;  // kind, prayer, minute
};

}  // namespace prayer
