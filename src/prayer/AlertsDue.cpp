#include "prayer/AlertsDue.h"

#include "prayer/PrayerTexts.h"

namespace prayer {

namespace {

constexpr int kFajr = 0, kAsr = 2, kMaghrib = 3, kIsha = 4;
// The hours at which the evening prayers and Fajr pass to the next date's.
constexpr MinuteOfDay kEveningPrayersFrom = 6 * 60;
constexpr MinuteOfDay kFajrFrom = 12 * 60;

}  // namespace

FivePrayers NightTimes(const std::wstring& clock, const AdhanTimes& times, const Designators& designators) {
  FivePrayers night = times.today;
  const auto minute = ParseClock(clock, designators);
  if (!minute || !times.neighbours) return night;
  const DayTimes& before = times.neighbours->before;
  if (*minute < kEveningPrayersFrom) {
    night[kAsr] = before.asr;
    night[kMaghrib] = before.maghrib;
    night[kIsha] = before.isha;
  }
  if (*minute >= kFajrFrom) night[kFajr] = times.neighbours->after.fajr;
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
