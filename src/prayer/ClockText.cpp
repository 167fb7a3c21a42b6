#include "prayer/ClockText.h"

#include <cwchar>

namespace prayer {

namespace {

std::wstring TwoDigits(int n) {
  wchar_t buffer[8];
  std::swprintf(buffer, 8, L"%02d", n);
  return buffer;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

std::wstring FormatPrayerDate(int year, int month, int day) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, L"%04d", year);
  return TwoDigits(day) + L"/" + TwoDigits(month) + L"/" + buffer;
}

std::wstring FormatClock(MinuteOfDay minute, const Designators& designators) {
  int hour = minute / 60;
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return TwoDigits(hour12) + L":" + TwoDigits(minute % 60) + L" " + (hour < 12 ? designators.am : designators.pm);
}

std::wstring FormatTimeLeft(int hours, int minutes) { return TwoDigits(hours) + L":" + TwoDigits(minutes); }

std::optional<MinuteOfDay> ParseClock(const std::wstring& text, const Designators& designators) {
  if (text.size() < 7 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != L':' || !IsDigit(text[3]) ||
      !IsDigit(text[4]) || text[5] != L' ')
    return std::nullopt;
  int hour12 = (text[0] - L'0') * 10 + (text[1] - L'0');
  int minute = (text[3] - L'0') * 10 + (text[4] - L'0');
  if (hour12 < 1 || hour12 > 12 || minute > 59) return std::nullopt;
  std::wstring designator = text.substr(6);
  bool am = designator == designators.am;
  if (!am && designator != designators.pm) return std::nullopt;
  return (hour12 % 12 + (am ? 0 : 12)) * 60 + minute;
}

}  // namespace prayer
