#pragma once
// What one tick of the prayer clock raises: the adhan for every prayer whose time equals the clock, and, when
// the early warning and the iqama reminder are on, for each prayer the early warning at "00:05" left and the
// iqama reminder at "23:50" left.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "prayer/ClockText.h"
#include "prayer/DayTimes.h"

namespace prayer {

inline constexpr int kPrayerCount = 5;  // Fajr, Dhuhr, Asr, Maghrib, Isha
using FivePrayers = std::array<std::wstring, kPrayerCount>;

// A date's times as the prayer frame shows them, with the date before's Isha and the date after's Fajr when the
// place is known.
struct AdhanTimes {
  FivePrayers today;
  std::optional<NeighbourTimes> neighbours;  // unknown: the date's own times stand for both its nights
};

// The times of the night the clock stands in, a night running from noon to noon: from noon its Fajr is the date
// after's; before noon its Isha is the date before's when that fell past midnight, or for the ten minutes after
// midnight in which the iqama reminder of one before it may still be due; the other times are the date's own. An
// Isha past midnight thus sounds once, after the date has changed, and a Fajr before midnight once, before it
// changes; the countdowns count to these times, so the early warning and the iqama reminder come once a night too.
FivePrayers NightTimes(const std::wstring& clock, const AdhanTimes& times, const Designators& designators);

// The prayers (0 Fajr .. 4 Isha) whose adhan is due, in order; an empty time is never due.
std::vector<int> AdhansDue(const std::wstring& clock, const FivePrayers& times);

enum class ReminderKind { EarlyWarning, Iqama };

struct Reminder {
  ReminderKind kind;
  int prayer;
  bool operator==(const Reminder&) const = default;
};

std::vector<Reminder> RemindersDue(const FivePrayers& countdowns);

}  // namespace prayer
