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
// A date's time of each prayer, Fajr to Isha.
constexpr std::wstring DayTimes::*kPrayerTime[kPrayerCount] = {&DayTimes::fajr, &DayTimes::dhuhr, &DayTimes::asr,
                                                               &DayTimes::maghrib, &DayTimes::isha};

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

NightDays NightDaysOf(const std::wstring& clock, const AdhanTimes& times, const Designators& designators) {
  NightDays days{};
  const auto minute = ParseClock(clock, designators);
  if (!minute || !times.neighbours) return days;
  const DayTimes& before = times.neighbours->before;
  for (int prayer : {kAsr, kMaghrib, kIsha}) {
    const auto last = AfterNoonMoment(before.*kPrayerTime[prayer], before.dhuhr, designators);
    const auto own = AfterNoonMoment(times.today[prayer], times.today[kDhuhr], designators);
    // From today's midnight: the date before's, and the date's own a day earlier. Where the date before has none
    // (a polar day or night has just ended), none stands until the date's own is less than 23:50 away.
    std::optional<int> latest;
    if (last) latest = *last - kDay;
    if (own) latest = std::max(latest.value_or(*own - kDay), *own - kDay);
    if (latest && *minute <= *latest + kIqamaDelay) days[prayer] = -1;
  }
  const auto dhuhr = ParseClock(times.today[kDhuhr], designators);
  if (dhuhr && *minute >= *dhuhr) days[kFajr] = 1;
  return days;
}

FivePrayers NightTimes(const std::wstring& clock, const AdhanTimes& times, const Designators& designators) {
  return TimesOfNights(times, NightDaysOf(clock, times, designators));
}

FivePrayers TimesOfNights(const AdhanTimes& times, const NightDays& days) {
  FivePrayers night = times.today;
  if (!times.neighbours) return night;
  for (int prayer = 0; prayer < kPrayerCount; ++prayer) {
    if (days[prayer] < 0) night[prayer] = times.neighbours->before.*kPrayerTime[prayer];
    if (days[prayer] > 0) night[prayer] = times.neighbours->after.*kPrayerTime[prayer];
  }
  return night;
}

FivePrayers PrayersOf(const DayTimes& times) {
  FivePrayers prayers;
  for (int prayer = 0; prayer < kPrayerCount; ++prayer) prayers[prayer] = times.*kPrayerTime[prayer];
  return prayers;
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
