#pragma once
// What one look at the clock raises in its minute: the adhan for every prayer whose time is that minute, and, when
// the early warning and the iqama reminder are on, for each prayer the early warning at five minutes left and the
// iqama reminder at 23 hours 50 minutes left. Both are decided from the clock's own minute and the night's times,
// as minutes of the day.
#include <array>
#include <optional>
#include <vector>

#include "prayer/ClockText.h"
#include "prayer/PrayTime.h"

namespace prayer {

inline constexpr int kPrayerCount = 5;  // Fajr, Dhuhr, Asr, Maghrib, Isha
// A date's five prayer times, Fajr to Isha; none where the date has no such time.
using PrayerMinutes = std::array<std::optional<MinuteOfDay>, kPrayerCount>;

// The times of the dates before and after.
struct NeighbourMinutes {
  PrayerMinutes before, after;
  bool operator==(const NeighbourMinutes&) const = default;
};

// A date's times, with those of the dates before and after when they are known.
struct AdhanTimes {
  PrayerMinutes today;
  std::optional<NeighbourMinutes> neighbours;  // unknown: the date's own times stand for every hour
  bool operator==(const AdhanTimes&) const = default;
};

// The times the clock's minute stands for, each prayer's from the date it belongs to, so that each sounds once,
// also past midnight or before it, and its countdown counts to it within a day that holds its early warning and
// its iqama reminder, which come once with it. Dhuhr is the date's own. Asr, Maghrib and Isha come after noon
// (past midnight where their clock time is before Dhuhr's): the date before's stands until its iqama reminder has
// passed, and while the date's own is still 23 hours 50 minutes away or more (its countdown would read as just
// past); then the date's own. Fajr comes less than twelve hours before its date's Dhuhr, whatever the clock (past
// noon on a clock far ahead of the sun, the evening before on one far behind it): from the date's Dhuhr on it is
// the date after's.
PrayerMinutes NightTimes(MinuteOfDay clock, const AdhanTimes& times);

// A date's five prayer times as the computation gives them, Asr by the shadow of the object's length.
PrayerMinutes PrayersOf(const PrayerTimes& times);

// The prayers (0 Fajr .. 4 Isha) whose adhan is due, in order; a time that is none is never due. Two in one minute
// (Asr on Dhuhr where the noon sun barely rises, Isha on Maghrib at the edge of white nights) are both due.
std::vector<int> AdhansDue(MinuteOfDay clock, const PrayerMinutes& times);

enum class ReminderKind { EarlyWarning, Iqama };

struct Reminder {
  ReminderKind kind;
  int prayer;
  bool operator==(const Reminder&) const = default;
};

// The reminders due at the clock's minute, by the time left to each prayer as its countdown counts it (Countdown.h).
// Not read from the countdown boxes: their timers may have written them from an earlier minute's clock, as they
// do when they come back on before the clock after an alarm window's pause.
std::vector<Reminder> RemindersDue(MinuteOfDay clock, const PrayerMinutes& times);

}  // namespace prayer
