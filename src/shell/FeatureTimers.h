#pragma once
// FeatureTimers: the main window's array of twelve 100 ms timers. Each index is one feature (see FeatureTimerTable.h); a
// feature is switched on and off by its timer's enabled flag and keeps its state in the window's controls.
#include "shell/FeatureTimerTable.h"
#include "ui/TimerArray.h"

namespace shell {

class FeatureTimers {
 public:
  FeatureTimers();  // all twelve off
  FeatureTimers(const FeatureTimers&) = delete;
  FeatureTimers& operator=(const FeatureTimers&) = delete;

  // Switches on the timers that tick from start-up (3 and 5); the window calls it once its panels exist.
  void Start();

  // The timer at index; std::out_of_range outside 0 to 11.
  tovimo::ui::Timer& operator[](int index) { return timers_[index]; }
  // The recitation follow's timer is the Qur'an panel's own; it takes index 11 and keeps its tick.
  void AdoptRecitationFollowTimer(tovimo::ui::Timer& timer) { timers_.Adopt(kRecitationFollowTimer, timer); }

  // What each index's tick runs; the owners of the features fill it in.
  FeatureTimerOperations operations;

  // The tick handler: runs index's operation under that timer's guard against re-entry; an index outside
  // 0 to 11 does nothing.
  void Tick(int index) { timers_.Tick(index); }

  tovimo::ui::Timer& HadithPostTimer() { return timers_[kHadithPostTimer]; }
  tovimo::ui::Timer& CommentaryPostTimer() { return timers_[kCommentaryPostTimer]; }
  tovimo::ui::Timer& PlaylistTimer() { return timers_[kPlaylistTimer]; }
  tovimo::ui::Timer& Announcements2Timer() { return timers_[kAnnouncements2Timer]; }
  tovimo::ui::Timer& PrayerClockTimer() { return timers_[kPrayerClockTimer]; }
  tovimo::ui::Timer& RecitationFollowTimer() { return timers_[kRecitationFollowTimer]; }

 private:
  tovimo::ui::TimerArray timers_{kFeatureTimerCount, kFeatureTimerIntervalMilliseconds};
};

}  // namespace shell
