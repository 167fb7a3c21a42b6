#include "prayer/DayTimes.h"

#include <vector>

#include "prayer/LocalClock.h"
#include "prayer/NumberText.h"

namespace prayer {

namespace {

std::optional<PrayTime> PrayTimeOf(const PlaceTexts& place, const DateTexts& date) {
  auto latitude = ParseNumber(place.latitude);
  auto longitude = ParseNumber(place.longitude);
  auto zone = ParseNumber(place.zone);
  if (!latitude || !longitude || !zone) return std::nullopt;
  PrayTime t;
  t.SetLatitude(*latitude);
  t.SetLongitude(*longitude);
  t.SetZone(*zone);
  t.SetLocalDay(date.day);
  t.SetLocalMonth(date.month);
  t.SetLocalYear(date.year);
  t.SetArcEsha(kIshaAngle);
  t.SetArcFajer(kFajrAngle);
  return t;
}

}  // namespace

std::optional<DayTimes> ComputeDayTimes(const PlaceTexts& place, const DateTexts& date,
                                        const Designators& designators) {
  const auto minutes = ComputeDayMinutes(place, date);
  if (!minutes) return std::nullopt;
  auto text = [&designators](std::optional<MinuteOfDay> minute) {
    return minute ? FormatClock(*minute, designators) : std::wstring();
  };
  return DayTimes{text(minutes->fajr),      text(minutes->sunrise), text(minutes->dhuhr),
                  text(minutes->asrShafee), text(minutes->maghrib), text(minutes->isha)};
}

std::optional<PrayerTimes> ComputeDayMinutes(const PlaceTexts& place, const DateTexts& date) {
  const auto t = PrayTimeOf(place, date);
  if (!t) return std::nullopt;
  return t->ComputePrayerTimes();
}

std::optional<DateTexts> SplitDate(const std::wstring& dateText) {
  size_t first = dateText.find_first_not_of(L' ');
  if (first == std::wstring::npos) return std::nullopt;
  std::wstring text = dateText.substr(first, dateText.find_last_not_of(L' ') - first + 1);
  std::vector<std::wstring> fields;
  for (size_t start = 0;;) {
    size_t slash = text.find(L'/', start);
    fields.push_back(text.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start));
    if (slash == std::wstring::npos) break;
    start = slash + 1;
  }
  if (fields.size() < 3) return std::nullopt;
  return DateTexts{fields[0], fields[1], fields[2]};
}

std::optional<std::int64_t> DayNumberOf(const DateTexts& date) {
  const auto day = ParseNumber(date.day), month = ParseNumber(date.month), year = ParseNumber(date.year);
  if (!day || !month || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  return DayNumber(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day));
}

DateTexts DateTextsOf(std::int64_t day) {
  const LocalDateTime date = DateOfDay(day);
  return *SplitDate(FormatPrayerDate(date.year, date.month, date.day));
}

}  // namespace prayer
