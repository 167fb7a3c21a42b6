/*
 * Builds the prayer clock's texts from plain numbers, padding short fields with zeros and relying
 * on callers for valid ranges.
 */
#include "prayer/ClockText.h"

#include <cwchar>

namespace prayer {

namespace {

std::wstring TwoDigits(int n) {
  wchar_t buffer[8];
  std::swprintf(buffer, 8, L"%02d", n);
  return buffer;
}

}  // namespace

std::wstring FormatPrayerDate(int year, int month, int day) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, L"%04d", year);
  return TwoDigits(day) + L"/" + TwoDigits(month) + L"/" + buffer;
}

std::wstring FormatClock(MinuteOfDay minute, const Designators& designators) {
  int hour = minute / 60;
  // Hours 0 and 12 both read 12: minute 5 gives 12:05 with am, minute 725 gives 12:05 with pm.
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return TwoDigits(hour12) + L":" + TwoDigits(minute % 60) + L" " + (hour < 12 ? designators.am : designators.pm);
}

std::wstring FormatTimeLeft(int hours, int minutes) { return TwoDigits(hours) + L":" + TwoDigits(minutes); }

}  // namespace prayer
