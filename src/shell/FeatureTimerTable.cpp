/*
 * Says which timers start on and dispatches a tick to its operation.
 */
#include "shell/FeatureTimerTable.h"

#include <stdexcept>

namespace shell {

bool EnabledAtStart(int index) { return index == kAnnouncements2Timer || index == kPrayerClockTimer; }

std::function<void()>& FeatureTimerOperations::operator[](int index) {
  if (index < 0 || index >= kFeatureTimerCount) throw std::out_of_range("feature timer index");
  return operations_[index];
}

void FeatureTimerOperations::Run(int index) const {
  // Calling an empty std::function would throw std::bad_function_call, so an index nobody filled
  // in is passed over here.
  if (index < 0 || index >= kFeatureTimerCount || !operations_[index]) return;
  auto operation = operations_[index];  // the operation may replace itself while it runs
  operation();
}

}  // namespace shell
