#pragma once
// The one text form of dates and times of the prayer clock: "dd/MM/yyyy" for the date, "hh:mm" + blank + the
// user's designator for a time of day (the clock, the prayer times), "hh:mm" for a time left. Numbers are plain
// digits; the designators are the caller's (the user's locale, "AM"/"PM" where it has none).
#include <string>

namespace prayer {

struct Designators {
  std::wstring am = L"AM";
  std::wstring pm = L"PM";
};

// A time of day in minutes after midnight, 0..1439.
using MinuteOfDay = int;
inline constexpr MinuteOfDay kDayMinutes = 24 * 60;

std::wstring FormatPrayerDate(int year, int month, int day);
std::wstring FormatClock(MinuteOfDay minute, const Designators& designators);
// Hours 00..23 and minutes 00..59 of a time left.
std::wstring FormatTimeLeft(int hours, int minutes);

}  // namespace prayer
