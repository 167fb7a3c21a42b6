/*
 * Holds the operations by timer index: access through operator[] throws on an index out of range,
 * while Run ignores one, as it does an empty slot.
 */
#include "shell/Timer3Table.h"

#include <stdexcept>

namespace shell {

bool EnabledAtStart(int index) { return index == kAnnouncements2Timer || index == kPrayerClockTimer; }

std::function<void()>& Timer3Operations::operator[](int index) {
  if (index < 0 || index >= kTimer3Count) throw std::out_of_range("Timer3 index");
  return operations_[index];
}

void Timer3Operations::Run(int index) const {
  if (index < 0 || index >= kTimer3Count || !operations_[index]) return;
  auto operation = operations_[index];  // the operation may replace itself while it runs
  operation();
}

}  // namespace shell
