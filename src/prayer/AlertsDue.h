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

// A date's times as the prayer frame shows them, with the times of the dates before and after when the place is
// known.
struct AdhanTimes {
  FivePrayers today;
  std::optional<NeighbourTimes> neighbours;  // unknown: the date's own times stand for every hour
};

// The times the clock's hour stands for, each prayer's from the date it belongs to. Solar noon stays within a few
// hours of 12:00 on any standard-time clock, so Dhuhr falls on its own calendar day; Asr, Maghrib and Isha, less
// than twelve hours after noon, between 06:00 of their date and 06:00 of the next; Fajr, less than twelve hours
// before noon and hours before it at the latest, between noon of the date before and noon of its own. So before
// 06:00 the evening prayers are the date before's and from noon Fajr is the date after's; the other times are the
// date's own. Each prayer thus sounds once, also past midnight (or before it, Fajr), and its countdown counts to
// it within a day that holds its early warning and its iqama reminder, which come once with it.
FivePrayers NightTimes(const std::wstring& clock, const AdhanTimes& times, const Designators& designators);

// The prayers (0 Fajr .. 4 Isha) whose adhan is due, in order; an empty time is never due. Two in one minute
// (Asr on Dhuhr where the noon sun barely rises, Isha on Maghrib at the edge of white nights) are both due.
std::vector<int> AdhansDue(const std::wstring& clock, const FivePrayers& times);

enum class ReminderKind { EarlyWarning, Iqama };

struct Reminder {
  ReminderKind kind;
  int prayer;
  bool operator==(const Reminder&) const = default;
};

std::vector<Reminder> RemindersDue(const FivePrayers& countdowns);

}  // namespace prayer
