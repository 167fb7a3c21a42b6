#pragma once
// The local date and time the prayer clock reads: the system's, unless the main window's world gives its own.
#include <functional>

namespace prayer {

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

using LocalTimeSource = std::function<LocalDateTime()>;

// The time source gives; the system's when source is empty.
LocalDateTime ReadLocalTime(const LocalTimeSource& source);

// The system's local date and time (GetLocalTime on Windows).
LocalDateTime SystemLocalTime();

}  // namespace prayer
