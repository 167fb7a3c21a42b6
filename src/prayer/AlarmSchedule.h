#pragma once
// The alarms' one schedule. Each step of an alarm is an entry with a due time on a steady clock: its window's
// opening, its post in the room and its window's re-arm. One timer takes the entries due, in due order; entries due
// together go in the alarms' order (by minute, adhans before reminders, by prayer), whatever order they were made in.
// Nothing waits: a step runs when the timer takes it.
// The adhan window and the five-minutes window each show one alarm at a time: an alarm whose window shows another
// opens it once that one is re-armed. Its post does not wait for its window: an adhan is announced kAnnounceSeconds
// after its minute began and a reminder posted kReminderPostSeconds after it, one after another when several share
// a minute, at once when the alarm came later than that. A window is re-armed kRearmSeconds after it opened, an
// announced adhan's kAnnounceSeconds later.
// The local clock may jump while the steady clock runs on (a time sync), and both jump over a sleep: a window's
// opening or a post that comes more than the watch's kCatchUpSeconds after its alarm's minute began by the local
// clock is dropped (for a window that waited its turn, counted from the later of its own minute and the moment the
// re-arm of the one before it was due). A re-arm always runs, so a window open when the jump came closes.
#include <functional>
#include <vector>

#include "prayer/AlarmQueue.h"
#include "prayer/AlarmWatch.h"

namespace prayer {

inline constexpr double kAnnounceSeconds = 2;
inline constexpr double kReminderPostSeconds = 0.1;
inline constexpr double kRearmSeconds = 61;

// What the alarm windows do when the schedule takes a step.
struct AlarmSteps {
  // Opens the alarm's window: the adhan window or the five-minutes window.
  std::function<void(const Alarm&)> open;
  // Posts the adhan's announcement or the reminder in the room.
  std::function<void(const Alarm&)> post;
  // Switches the prayer clock on again after the alarm's window, and closes it.
  std::function<void(const Alarm&)> rearm;
};

class AlarmSchedule {
 public:
  explicit AlarmSchedule(AlarmSteps steps);

  // An alarm come due at `now` on the steady clock and `local` on the local clock (local seconds, LocalClock.h);
  // `post`: whether it is posted in the room.
  void Add(const Alarm& alarm, bool post, double now, double local);
  // Takes the entries due by now in due order, those the steps taken make included, `local` being the local clock
  // now. A step that fails ends the take there; the entries after it wait for the next.
  void TakeDue(double now, double local);

 private:
  enum class Step { Open, Post, Rearm };
  struct Entry {
    double due;
    Step step;
    Alarm alarm;
    bool post;
    double meantAt;  // the local moment its lateness counts from
  };
  // An alarm's turn at its window.
  struct Turn {
    Alarm alarm;
    bool post;
  };

  void Put(double due, Step step, const Alarm& alarm, bool post, double meantAt);
  bool TooLate(double meantAt) const;
  void Take(const Entry& entry);
  void Open(const Turn& turn);
  AlarmQueue<Turn>& WindowOf(const Alarm& alarm);

  AlarmSteps steps_;
  std::vector<Entry> entries_;
  AlarmQueue<Turn> adhanWindow_, reminderWindow_;
  double now_ = 0, local_ = 0;  // when the take under way began, on either clock
  double turnMeantAt_ = 0;      // the local moment a window freed or asked for now was meant for
};

}  // namespace prayer
