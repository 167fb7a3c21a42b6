// A place box retyped with its own value at random moments of 2025, in places of every kind: the user types over the
// box's text (or erases it key by key first), the keys at a pace below the typing pause, and ends the edit with
// Enter, by leaving the box or by pausing; the alarms' timer looks at the clock every tenth of a second as the
// program's does. Half the moments fall in the minute of one of the place's alarms (an adhan, an early warning or an
// iqama reminder), give or take a few seconds. The alarms that come are those of the same looks with the place left
// alone: none that the place does not have, none lost.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "prayer/AlarmPlace.h"
#include "prayer/AlarmWatch.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"

namespace prayer {
namespace {

constexpr int kRetypesPerBox = 1000;
constexpr double kLook = 0.1;
// Past the edit's end: the pause, and the minute after it, in which a place taken late would still bring its alarm.
constexpr double kWatchedAfter = kTypingPauseSeconds + 61;
const char* const kBoxes[] = {"latitude", "longitude", "zone"};

struct Place {
  const char* name;
  PlaceTexts texts;
  friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

std::wstring& Box(PlaceTexts& place, int box) {
  return box == 0 ? place.latitude : box == 1 ? place.longitude : place.zone;
}

enum class End { Enter, Leaving, Pause };

// One retype: the box's texts key by key, each with the moment of its key, and how the edit ends after the last.
struct Retype {
  double start;  // local seconds of the first key
  std::vector<std::pair<double, std::wstring>> keys;
  End end;
  double endsAt;
};

Retype MakeRetype(double start, const std::wstring& value, std::mt19937& random) {
  std::uniform_real_distribution<double> gap(0.08, kTypingPauseSeconds - 0.3);
  Retype retype{start, {}, static_cast<End>(random() % 3), 0};
  double at = start;
  std::vector<std::wstring> texts;
  if (random() % 2) {
    for (size_t left = value.size(); left-- > 0;) texts.push_back(value.substr(0, left));
  }
  for (size_t typed = 1; typed <= value.size(); ++typed) texts.push_back(value.substr(0, typed));
  for (const std::wstring& text : texts) {
    retype.keys.emplace_back(at, text);
    at += gap(random);
  }
  retype.endsAt = retype.keys.back().first + (retype.end == End::Pause ? 0 : gap(random));
  return retype;
}

// The alarms of the looks from a second before the retype to kWatchedAfter past its end, with the box retyped or
// left alone.
std::vector<Alarm> Alarms(const PlaceTexts& place, int box, const Retype& retype, bool typed, PlaceTimes& placeTimes) {
  AlarmPlace alarmPlace;
  alarmPlace.Finish(place);
  PlaceTexts boxes = place;
  const TimesOfDay times = [&](std::int64_t day) -> const AdhanTimes& {
    return placeTimes.Of(alarmPlace.Place(), day);
  };
  AlarmWatch watch;
  std::vector<Alarm> alarms;
  size_t key = 0;
  bool ended = false;
  // The steady clock runs with the local one.
  for (double now = retype.start - 1; now < retype.endsAt + kWatchedAfter; now += kLook) {
    for (; typed && key < retype.keys.size() && retype.keys[key].first <= now; ++key) {
      Box(boxes, box) = retype.keys[key].second;
      alarmPlace.Typed(retype.keys[key].first);
    }
    if (typed && !ended && retype.endsAt <= now && key == retype.keys.size()) {
      ended = true;
      if (retype.end != End::Pause) alarmPlace.Finish(boxes);
    }
    alarmPlace.Look(now, boxes);
    for (const Alarm& alarm : watch.Look(now, times, true)) alarms.push_back(alarm);
  }
  return alarms;
}

class RetypedPlaceTest : public testing::TestWithParam<Place> {};

TEST_P(RetypedPlaceTest, RetypingABoxAtRandomMomentsOf2025RaisesNoAlarmThePlaceHasNotAndLosesNone) {
  const Place& place = GetParam();
  std::mt19937 random(2025);
  const std::int64_t first = DayNumber(2025, 1, 1), last = DayNumber(2025, 12, 31);
  PlaceTimes typedTimes, leftTimes;
  std::string summary = place.name;
  for (int box = 0; box < 3; ++box) {
    int differed = 0, inAlarmsMinute = 0, withAlarms = 0;
    for (int i = 0; i < kRetypesPerBox; ++i) {
      const std::int64_t day = first + static_cast<std::int64_t>(random() % (last - first + 1));
      double start = day * 86400.0 + std::uniform_real_distribution<double>(0, 86400)(random);
      // Or in the minute of an alarm of the day's times (its adhan's, early warning's or iqama reminder's), a few
      // seconds either side of its start.
      const auto at = leftTimes.Of(place.texts, day).today[random() % kPrayerCount];
      if (i % 2 && at) {
        ++inAlarmsMinute;
        const int offsets[] = {0, -5, 10};
        start = day * 86400.0 + (*at + offsets[random() % 3]) * 60.0 +
                std::uniform_real_distribution<double>(-5, 55)(random);
      }
      PlaceTexts value = place.texts;
      const Retype retype = MakeRetype(start, Box(value, box), random);
      const std::vector<Alarm> typed = Alarms(place.texts, box, retype, true, typedTimes);
      const std::vector<Alarm> left = Alarms(place.texts, box, retype, false, leftTimes);
      withAlarms += !left.empty();
      if (typed == left) continue;
      ++differed;
      ADD_FAILURE() << place.name << ": the " << kBoxes[box] << " retyped from " << retype.start - day * 86400.0
                    << " s past midnight of day " << day << " brought " << typed.size()
                    << " alarms where the place has " << left.size();
    }
    char line[160];
    std::snprintf(line, sizeof line, "; %s retyped %d times (%d in an alarm's minute, %d with alarms): %d differed",
                  kBoxes[box], kRetypesPerBox, inAlarmsMinute, withAlarms, differed);
    summary += line;
  }
  std::printf("%s\n", summary.c_str());
  RecordProperty("measured", summary);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RetypedPlaceTest,
    testing::Values(Place{"Cairo", {L"30.0444", L"31.2357", L"2"}}, Place{"Mecca", {L"21.4225", L"39.8262", L"3"}},
                    // A half-hour zone west of Greenwich: the zone typed passes "-" and "-3".
                    Place{"StJohns", {L"47.5667", L"-52.7167", L"-3.5"}},
                    // East of the date line: the zone typed passes "1".
                    Place{"Apia", {L"-13.8333", L"-171.7333", L"13"}},
                    // Isha past midnight in summer.
                    Place{"Reykjavik", {L"64.15", L"-21.85", L"0"}}),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace prayer
