#include "prayer/AlertsDue.h"

#include <algorithm>

#include "prayer/Countdown.h"
#include "prayer/PrayerTexts.h"

namespace prayer {

namespace {

constexpr int kFajr = 0, kDhuhr = 1, kAsr = 2, kMaghrib = 3, kIsha = 4;
constexpr MinuteOfDay kDay = 24 * 60;
// The iqama reminder comes when the countdown reads kIqamaCountdown, this long after the prayer.
constexpr MinuteOfDay kIqamaDelay = 10;

// Minutes from its date's midnight to a prayer that comes after noon, shown as time: past midnight when its clock
// time comes before the date's Dhuhr.
std::optional<int> AfterNoonMoment(const std::wstring& time, const std::wstring& dhuhr,
                                   const Designators& designators) {
  const auto at = ParseClock(time, designators);
  if (!at) return std::nullopt;
  const auto noon = ParseClock(dhuhr, designators);
  return noon && *at < *noon ? *at + kDay : *at;
}

}  // namespace

FivePrayers NightTimes(const std::wstring& clock, const AdhanTimes& times, const Designators& designators) {
  FivePrayers night = times.today;
  const auto minute = ParseClock(clock, designators);
  if (!minute || !times.neighbours) return night;
  const DayTimes& before = times.neighbours->before;
  const FivePrayers previous = {before.fajr, before.dhuhr, before.asr, before.maghrib, before.isha};
  for (int prayer : {kAsr, kMaghrib, kIsha}) {
    const auto last = AfterNoonMoment(previous[prayer], before.dhuhr, designators);
    const auto own = AfterNoonMoment(times.today[prayer], times.today[kDhuhr], designators);
    // From today's midnight: the date before's, and the date's own a day earlier. Where the date before has none
    // (a polar day or night has just ended), none stands until the date's own is less than 23:50 away.
    std::optional<int> latest;
    if (last) latest = *last - kDay;
    if (own) latest = std::max(latest.value_or(*own - kDay), *own - kDay);
    if (latest && *minute <= *latest + kIqamaDelay) night[prayer] = previous[prayer];
  }
  const auto dhuhr = ParseClock(times.today[kDhuhr], designators);
  if (dhuhr && *minute >= *dhuhr) night[kFajr] = times.neighbours->after.fajr;
  return night;
}

std::vector<int> AdhansDue(const std::wstring& clock, const FivePrayers& times) {
  std::vector<int> due;
  for (int i = 0; i < kPrayerCount; ++i)
    if (!times[i].empty() && times[i] == clock) due.push_back(i);
  return due;
}

std::vector<Reminder> RemindersDue(const std::wstring& clock, const FivePrayers& times,
                                   const Designators& designators) {
  std::vector<Reminder> due;
  for (int i = 0; i < kPrayerCount; ++i) {
    const std::wstring left = CountdownToPrayer(clock, times[i], designators);
    if (left == kEarlyWarningCountdown) due.push_back({ReminderKind::EarlyWarning, i});
    if (left == kIqamaCountdown) due.push_back({ReminderKind::Iqama, i});
  }
  return due;
}

}  // namespace prayer
