#pragma once
// The studies' places and moments: twelve places on both sides of the date line, and moments of 2025 at random or in
// the minute of one of a place's alarms.
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "prayer/AlertsDue.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"

namespace prayer {

struct StudyPlace {
  const char* name;
  PlaceTexts texts;
  friend void PrintTo(const StudyPlace& place, std::ostream* out) { *out << place.name; }
};

inline const std::vector<StudyPlace> kStudyPlaces = {
    {"Cairo", {L"30.0444", L"31.2357", L"2"}},
    {"Mecca", {L"21.4225", L"39.8262", L"3"}},
    // A half-hour zone west of Greenwich: the zone typed passes "-" and "-3".
    {"StJohns", {L"47.5667", L"-52.7167", L"-3.5"}},
    // East of the date line: the zone typed passes "1".
    {"Apia", {L"-13.8333", L"-171.7333", L"13"}},
    {"Nukualofa", {L"-21.1394", L"-175.2046", L"13"}},
    {"Kiritimati", {L"1.87", L"-157.4", L"14"}},
    {"Honolulu", {L"21.3069", L"-157.8583", L"-10"}},
    {"LosAngeles", {L"34.0522", L"-118.2437", L"-8"}},
    // Isha past midnight in summer.
    {"Reykjavik", {L"64.15", L"-21.85", L"0"}},
    {"Ushuaia", {L"-54.8", L"-68.3", L"-3"}},
    {"Kathmandu", {L"27.7172", L"85.324", L"5.75"}},
    {"Tokyo", {L"35.6762", L"139.6503", L"9"}},
};

// A moment of 2025 at random, in local seconds; or, when `nearAnAlarm`, in the minute of an alarm of the day's times of
// `place` (its adhan's, early warning's or iqama reminder's), a few seconds either side of its start.
inline double StudyMoment(const PlaceTexts& place, PlaceTimes& times, bool nearAnAlarm, std::mt19937& random) {
  const std::int64_t first = DayNumber(2025, 1, 1), last = DayNumber(2025, 12, 31);
  const std::int64_t day = first + static_cast<std::int64_t>(random() % (last - first + 1));
  const double start = day * 86400.0 + std::uniform_real_distribution<double>(0, 86400)(random);
  const auto at = times.Of(place, day).today[random() % kPrayerCount];
  if (!nearAnAlarm || !at) return start;
  const int offsets[] = {0, -5, 10};
  return day * 86400.0 + (*at + offsets[random() % 3]) * 60.0 + std::uniform_real_distribution<double>(-5, 55)(random);
}

}  // namespace prayer
