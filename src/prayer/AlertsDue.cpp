#include "prayer/AlertsDue.h"

#include "prayer/PrayerTexts.h"

namespace prayer {

namespace {

constexpr int kFajr = 0;
constexpr int kIsha = 4;
constexpr MinuteOfDay kNoon = 12 * 60;
// The iqama reminder comes when the countdown reads kIqamaCountdown, this long after the prayer.
constexpr MinuteOfDay kIqamaDelay = 10;

bool InTheEvening(const std::wstring& time, const Designators& designators) {
  const auto minute = ParseClock(time, designators);
  return minute && *minute >= kNoon;
}

}  // namespace

FivePrayers NightTimes(const std::wstring& clock, const AdhanTimes& times, const Designators& designators) {
  FivePrayers night = times.today;
  const auto minute = ParseClock(clock, designators);
  if (!minute || !times.neighbours) return night;
  if (*minute >= kNoon) {
    night[kFajr] = times.neighbours->nextFajr;
  } else if (!InTheEvening(times.neighbours->previousIsha, designators) || *minute <= kIqamaDelay) {
    // The date before's Isha fell past midnight, or its iqama reminder may still be due.
    night[kIsha] = times.neighbours->previousIsha;
  }
  return night;
}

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
