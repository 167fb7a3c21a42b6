#include "prayer/AlarmSchedule.h"

#include <algorithm>
#include <tuple>

namespace prayer {

namespace {

template <class Entry>
bool Earlier(const Entry& a, const Entry& b) {
  return std::tuple(a.due, a.alarm.minute, a.alarm.kind != AlarmKind::Adhan, a.alarm.prayer, a.alarm.kind, a.step) <
         std::tuple(b.due, b.alarm.minute, b.alarm.kind != AlarmKind::Adhan, b.alarm.prayer, b.alarm.kind, b.step);
}

}  // namespace

AlarmSchedule::AlarmSchedule(AlarmSteps steps)
    : steps_(std::move(steps)),
      adhanWindow_([this](const Turn& turn) { Open(turn); }),
      reminderWindow_([this](const Turn& turn) { Open(turn); }) {}

void AlarmSchedule::Add(const Alarm& alarm, bool post, double now, double local) {
  const double minute = alarm.minute * 60.0;
  Put(now, Step::Open, alarm, post, minute);
  if (!post) return;
  const double after = alarm.kind == AlarmKind::Adhan ? kAnnounceSeconds : kReminderPostSeconds;
  Put(std::max(now, now - (local - minute) + after), Step::Post, alarm, post, minute);
}

void AlarmSchedule::TakeDue(double now, double local) {
  now_ = now;
  local_ = local;
  for (;;) {
    const auto next = std::min_element(entries_.begin(), entries_.end(), Earlier<Entry>);
    if (next == entries_.end() || next->due > now) return;
    const Entry entry = *next;
    entries_.erase(next);
    Take(entry);
  }
}

void AlarmSchedule::Put(double due, Step step, const Alarm& alarm, bool post, double meantAt) {
  entries_.push_back({due, step, alarm, post, meantAt});
}

bool AlarmSchedule::TooLate(double meantAt) const { return local_ - meantAt > kCatchUpSeconds; }

void AlarmSchedule::Take(const Entry& entry) {
  switch (entry.step) {
    case Step::Open:
      turnMeantAt_ = entry.meantAt;
      WindowOf(entry.alarm).Add({entry.alarm, entry.post});
      return;
    case Step::Post:
      if (!TooLate(entry.meantAt)) steps_.post(entry.alarm);
      return;
    case Step::Rearm: {
      // The window's next alarm has its turn even when this re-arm fails.
      AlarmQueue<Turn>& window = WindowOf(entry.alarm);
      turnMeantAt_ = entry.meantAt;
      try {
        steps_.rearm(entry.alarm);
      } catch (...) {
        window.Ended();
        throw;
      }
      window.Ended();
      return;
    }
  }
}

// The re-arm is put first, so that a window that fails to open is re-armed all the same and frees its turn. A turn
// too late never opens, and the next one waiting has its own. One that waited is late from the later of its own
// minute and the re-arm it waited for: that re-arm's moment was fixed before any jump of the clock since, and an
// alarm come due after the jump is as fresh as its minute.
void AlarmSchedule::Open(const Turn& turn) {
  if (TooLate(std::max(turnMeantAt_, turn.alarm.minute * 60.0))) {
    WindowOf(turn.alarm).Ended();
    return;
  }
  const bool announced = turn.alarm.kind == AlarmKind::Adhan && turn.post;
  const double rearm = kRearmSeconds + (announced ? kAnnounceSeconds : 0);
  Put(now_ + rearm, Step::Rearm, turn.alarm, turn.post, local_ + rearm);
  steps_.open(turn.alarm);
}

AlarmQueue<AlarmSchedule::Turn>& AlarmSchedule::WindowOf(const Alarm& alarm) {
  return alarm.kind == AlarmKind::Adhan ? adhanWindow_ : reminderWindow_;
}

}  // namespace prayer
