/*
 * Turns a place's three texts and a day number into prayer times: ComputeDayMinutes parses and
 * computes, and ComputeDayTimes words its result for display.
 */
#include "prayer/DayTimes.h"

#include "prayer/NumberText.h"

namespace prayer {

std::optional<DayTimes> ComputeDayTimes(const PlaceTexts& place, std::int64_t day, const Designators& designators) {
  const auto minutes = ComputeDayMinutes(place, day);
  if (!minutes) return std::nullopt;
  auto text = [&designators](std::optional<MinuteOfDay> minute) {
    // A time the date lacks becomes an empty text, while the others still show.
    return minute ? FormatClock(*minute, designators) : std::wstring();
  };
  return DayTimes{text(minutes->fajr), text(minutes->sunrise), text(minutes->dhuhr),
                  text(minutes->asr),  text(minutes->maghrib), text(minutes->isha)};
}

std::optional<PrayerTimes> ComputeDayMinutes(const PlaceTexts& place, std::int64_t day) {
  const auto latitude = ParseNumber(place.latitude);
  const auto longitude = ParseNumber(place.longitude);
  const auto zone = ParseNumber(place.zone);
  // One text that is no number leaves the whole day without times; ranges are not checked here.
  if (!latitude || !longitude || !zone) return std::nullopt;
  PrayTime t;
  t.SetLatitude(*latitude);
  t.SetLongitude(*longitude);
  t.SetZone(*zone);
  t.SetDay(day);
  t.SetIshaAngle(kIshaAngle);
  t.SetFajrAngle(kFajrAngle);
  return t.ComputePrayerTimes();
}

}  // namespace prayer
