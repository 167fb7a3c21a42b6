#pragma once
// The main window's twelve 100 ms timers by index: which feature each one runs and which tick from the start.
// No windows.h here: the table and its dispatch are built natively too.
#include <array>
#include <functional>

namespace shell {

enum FeatureTimerIndex : int {
  kHadithPostTimer = 0,
  kCommentaryPostTimer = 1,
  kPlaylistTimer = 2,
  kAnnouncements2Timer = 3,
  kPrayerRecomputeTimer = 4,  // never switched on
  kPrayerClockTimer = 5,
  kFajrCountdownTimer = 6,
  kDhuhrCountdownTimer = 7,
  kAsrCountdownTimer = 8,
  kMaghribCountdownTimer = 9,
  kIshaCountdownTimer = 10,
  kRecitationFollowTimer = 11,
};

inline constexpr int kFeatureTimerCount = 12;
inline constexpr int kFeatureTimerIntervalMilliseconds = 100;

// The announcement rotation and the prayer clock tick from start-up on; their operations read their own switch.
bool EnabledAtStart(int index);

// One operation for each index, run by the tick of that index's timer.
class FeatureTimerOperations {
 public:
  // The operation at index; std::out_of_range outside 0 to 11.
  std::function<void()>& operator[](int index);
  // Runs the operation of index; an index outside 0 to 11, or one without an operation, does nothing.
  void Run(int index) const;

 private:
  std::array<std::function<void()>, kFeatureTimerCount> operations_;
};

}  // namespace shell
