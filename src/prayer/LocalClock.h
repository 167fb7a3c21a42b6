#pragma once
// The local date and time the prayer clock reads: the system's, unless the main window's world gives its own.
#include <cstdint>
#include <functional>

namespace prayer {

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

using LocalTimeSource = std::function<LocalDateTime()>;

// The time source gives; the system's when source is empty.
LocalDateTime ReadLocalTime(const LocalTimeSource& source);

// The system's local date and time (GetLocalTime on Windows).
LocalDateTime SystemLocalTime();

// Local dates as days from 1970-01-01, and local times as seconds from its midnight, on the local clock's calendar:
// what the alarms count their minutes and nights in.
std::int64_t DayNumber(int year, int month, int day);
std::int64_t LocalDay(const LocalDateTime& time);
LocalDateTime DateOfDay(std::int64_t day);
double LocalSeconds(const LocalDateTime& time);

}  // namespace prayer
