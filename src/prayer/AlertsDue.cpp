#include "prayer/AlertsDue.h"

#include <algorithm>

#include "prayer/Countdown.h"

namespace prayer {

namespace {

constexpr int kFajr = 0, kDhuhr = 1, kAsr = 2, kMaghrib = 3, kIsha = 4;
// The iqama reminder comes this long after the prayer, when its countdown reads 23:50; the early warning when it
// reads 00:05.
constexpr MinuteOfDay kIqamaDelay = 10;
constexpr int kEarlyWarningLeft = 5;
constexpr int kIqamaLeft = kDayMinutes - kIqamaDelay;

// Minutes from its date's midnight to a prayer that comes after noon: past midnight when its clock time comes
// before the date's Dhuhr.
std::optional<int> AfterNoonMoment(std::optional<MinuteOfDay> at, std::optional<MinuteOfDay> noon) {
  if (!at) return std::nullopt;
  return noon && *at < *noon ? *at + kDayMinutes : *at;
}

}  // namespace

PrayerMinutes NightTimes(MinuteOfDay clock, const AdhanTimes& times) {
  PrayerMinutes night = times.today;
  if (!times.neighbours) return night;
  const PrayerMinutes &before = times.neighbours->before, &after = times.neighbours->after;
  for (int prayer : {kAsr, kMaghrib, kIsha}) {
    const auto last = AfterNoonMoment(before[prayer], before[kDhuhr]);
    const auto own = AfterNoonMoment(times.today[prayer], times.today[kDhuhr]);
    // From today's midnight: the date before's, and the date's own a day earlier. Where the date before has none
    // (a polar day or night has just ended), none stands until the date's own is less than 23:50 away.
    std::optional<int> latest;
    if (last) latest = *last - kDayMinutes;
    if (own) latest = std::max(latest.value_or(*own - kDayMinutes), *own - kDayMinutes);
    if (latest && clock <= *latest + kIqamaDelay) night[prayer] = before[prayer];
  }
  const auto dhuhr = times.today[kDhuhr];
  if (dhuhr && clock >= *dhuhr) night[kFajr] = after[kFajr];
  return night;
}

PrayerMinutes PrayersOf(const PrayerTimes& times) {
  return {times.fajr, times.dhuhr, times.asr, times.maghrib, times.isha};
}

std::vector<int> AdhansDue(MinuteOfDay clock, const PrayerMinutes& times) {
  std::vector<int> due;
  for (int i = 0; i < kPrayerCount; ++i)
    if (times[i] == clock) due.push_back(i);
  return due;
}

std::vector<Reminder> RemindersDue(MinuteOfDay clock, const PrayerMinutes& times) {
  std::vector<Reminder> due;
  for (int i = 0; i < kPrayerCount; ++i) {
    if (!times[i]) continue;
    const int left = MinutesLeft(clock, *times[i]);
    if (left == kEarlyWarningLeft) due.push_back({ReminderKind::EarlyWarning, i});
    if (left == kIqamaLeft) due.push_back({ReminderKind::Iqama, i});
  }
  return due;
}

}  // namespace prayer
