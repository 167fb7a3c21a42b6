#pragma once
// The local date and time the prayer clock reads: the system's, unless a test installs its own source.
#include <functional>

namespace prayer {

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

using LocalTimeSource = std::function<LocalDateTime()>;

LocalDateTime ReadLocalTime();
// An empty source puts the system's clock back.
void SetLocalTimeSource(LocalTimeSource source);

// The system's local date and time (GetLocalTime on Windows).
LocalDateTime SystemLocalTime();

}  // namespace prayer
