#pragma once
// What one tick of the prayer clock raises: the adhan for every prayer whose time equals the clock, and, when
// the early warning and the iqama reminder are on, for each prayer the early warning at "00:05" left and the
// iqama reminder at "23:50" left.
#include <array>
#include <string>
#include <vector>

namespace prayer {

inline constexpr int kPrayerCount = 5;  // Fajr, Dhuhr, Asr, Maghrib, Isha
using FivePrayers = std::array<std::wstring, kPrayerCount>;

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
