#include "prayer/AlarmWatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace prayer {

namespace {

// Nights further back than this can no longer come.
constexpr std::int64_t kNightsKept = 2;

AlarmKind KindOf(ReminderKind kind) {
  return kind == ReminderKind::EarlyWarning ? AlarmKind::EarlyWarning : AlarmKind::Iqama;
}

}  // namespace

DayAndMinute SplitMinute(std::int64_t minute) {
  const std::int64_t day = minute / kDayMinutes;
  return {day, static_cast<MinuteOfDay>(minute - day * kDayMinutes)};
}

void AlarmWatch::LookAgainFrom(double from) {
  const auto minute = static_cast<std::int64_t>(std::floor(from / 60));
  againFrom_ = againFrom_ ? std::min(*againFrom_, minute) : minute;
}

std::vector<Alarm> AlarmWatch::Look(double now, const TimesOfDay& times, bool reminders) {
  const auto minute = static_cast<std::int64_t>(std::floor(now / 60));
  const std::int64_t today = minute / kDayMinutes;
  const std::optional<std::int64_t> again = std::exchange(againFrom_, std::nullopt);
  if (!again && lastMinute_ == minute && lastReminders_ == reminders && lastTimes_ == times(today)) return {};
  if (!lastMinute_ || minute < onFrom_) onFrom_ = minute;
  const auto oldestCaughtUp = static_cast<std::int64_t>(std::ceil((now - kCatchUpSeconds) / 60));
  std::int64_t from = minute;
  // The minutes passed since the last look that began at most the catch-up ago.
  if (lastMinute_ && *lastMinute_ < minute) from = std::max(*lastMinute_ + 1, oldestCaughtUp);
  // Those looked at with times changed since, while the alarms were on; never one the clock has not reached (a clock
  // set back).
  if (again) from = std::min(from, std::max({*again, oldestCaughtUp, onFrom_}));
  std::vector<Alarm> due;
  for (std::int64_t m = from; m <= minute; ++m) {
    const auto [day, clock] = SplitMinute(m);
    const PrayerMinutes night = NightTimes(clock, times(day));
    const auto come = [&](AlarmKind kind, int prayer) {
      if (sounded_.insert({kind, prayer, m}).second) due.push_back({kind, prayer, m});
    };
    for (int prayer : AdhansDue(clock, night)) come(AlarmKind::Adhan, prayer);
    if (!reminders) continue;
    for (const Reminder& reminder : RemindersDue(clock, night)) come(KindOf(reminder.kind), reminder.prayer);
  }
  lastMinute_ = minute;
  lastReminders_ = reminders;
  lastTimes_ = times(today);
  const std::int64_t oldest = (today - kNightsKept) * kDayMinutes;
  std::erase_if(sounded_, [oldest](const auto& key) { return std::get<2>(key) < oldest; });
  return due;
}

}  // namespace prayer
