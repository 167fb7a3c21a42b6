#include "prayer/AlertsDue.h"

#include "prayer/PrayerTexts.h"

namespace prayer {

std::vector<int> AdhansDue(const std::wstring& clock, const FivePrayers& times) {
  std::vector<int> due;
  for (int i = 0; i < kPrayerCount; ++i)
    if (!times[i].empty() && times[i] == clock) due.push_back(i);
  return due;
}

std::vector<Reminder> RemindersDue(const FivePrayers& countdowns) {
  std::vector<Reminder> due;
  for (int i = 0; i < kPrayerCount; ++i) {
    if (countdowns[i] == kEarlyWarningCountdown) due.push_back({ReminderKind::EarlyWarning, i});
    if (countdowns[i] == kIqamaCountdown) due.push_back({ReminderKind::Iqama, i});
  }
  return due;
}

}  // namespace prayer
