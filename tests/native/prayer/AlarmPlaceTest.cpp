// The place the alarms count with, as the user types it, and the alarms of a place that changes: a place half typed
// never counts, and an alarm that came for one place neither silences nor doubles those of the place after it.
#include "prayer/AlarmPlace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prayer/AlarmWatch.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"

namespace prayer {
namespace {

constexpr int kIsha = 4;
const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};

TEST(AlarmPlace, APlaceIsThreeNumbersWithinTheirRanges) {
  const struct {
    PlaceTexts place;
    bool is;
  } cases[] = {
      {kCairo, true},
      {{L"-90", L"180", L"14"}, true},
      {{L"90", L"-180", L"-12"}, true},
      {{L" 21.4225 ", L"39.8262", L"5.75"}, true},
      {{L"90.5", L"31", L"2"}, false},
      {{L"30", L"-180.01", L"2"}, false},
      {{L"30", L"31", L"14.5"}, false},
      {{L"30", L"31", L"-12.25"}, false},
      {{L"", L"31", L"2"}, false},
      {{L"30", L"-", L"2"}, false},
      {{L"30", L"31", L"."}, false},
      {{L"30,5", L"31", L"2"}, false},
      {{L"1e400", L"31", L"2"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPlace(c.place), c.is) << std::string(c.place.latitude.begin(), c.place.latitude.end()) << " "
                                      << std::string(c.place.longitude.begin(), c.place.longitude.end()) << " "
                                      << std::string(c.place.zone.begin(), c.place.zone.end());
}

// Cairo's latitude typed over, key by key: "3" is a place, on the equator's side. No pause, however long, ends the
// edit; Enter or the focus on another control of the main window does.
TEST(AlarmPlace, TheTextTypedCountsOnlyOnceTheUserEndsTheEdit) {
  AlarmPlace place;
  place.Written(kCairo);
  double now = 100;
  std::wstring latitude;
  for (wchar_t key : std::wstring(L"30.0444")) {
    latitude += key;
    place.Typed(now);
    now += 30;
    const PlaceTexts boxes{latitude, kCairo.longitude, kCairo.zone};
    for (FocusTaker taker : {FocusTaker::PlaceBox, FocusTaker::SettingsButton, FocusTaker::Elsewhere})
      EXPECT_FALSE(place.FocusLeft(taker, boxes));
    place.Written(boxes);
    EXPECT_EQ(place.Place(), kCairo) << "at \"" << std::string(latitude.begin(), latitude.end()) << "\"";
    EXPECT_TRUE(place.Editing());
  }
  // The same place: nothing to look at again.
  EXPECT_FALSE(place.Finish(kCairo));
  EXPECT_FALSE(place.Editing());
  const PlaceTexts mecca{L"21.4225", L"39.8262", L"3"};
  // Another place, from the edit's first key.
  place.Typed(200);
  place.Typed(201);
  EXPECT_EQ(place.FocusLeft(FocusTaker::OtherControl, mecca), 200);
  EXPECT_EQ(place.Place(), mecca);
  // Not a place: the place before stays.
  place.Typed(300);
  EXPECT_FALSE(place.Finish({L"30.0444", L"31.2357", L"20"}));
  EXPECT_EQ(place.Place(), mecca);
  // Written by the program with no edit under way: at once, with nothing to look at again.
  place.Written(kCairo);
  EXPECT_EQ(place.Place(), kCairo);
  EXPECT_FALSE(place.Editing());
}

// Cairo on 15 July 2025: Isha at 20:28. At the latitude 3 (and Cairo's longitude and zone) Isha is at 19:22; at
// Cairo's latitude and a longitude of 31.3, still at 20:28.
struct PlaceChanges {
  AlarmWatch watch;
  PlaceTimes placeTimes;
  PlaceTexts place = kCairo;
  std::vector<Alarm> adhans;

  void LookAt(int hour, int minute, int second) {
    const TimesOfDay times = [this](std::int64_t day) -> const AdhanTimes& { return placeTimes.Of(place, day); };
    for (const Alarm& alarm : watch.Look(LocalSeconds({2025, 7, 15, hour, minute, second}), times, false))
      adhans.push_back(alarm);
  }
  static Alarm Isha(int hour, int minute) {
    return {AlarmKind::Adhan, kIsha, static_cast<std::int64_t>(LocalSeconds({2025, 7, 15, hour, minute}) / 60)};
  }
};

TEST(AlarmWatch, APlaceLeftAfterItsAlarmLeavesTheNextPlacesAlarmOfThatNight) {
  PlaceChanges run;
  run.LookAt(19, 22, 40);
  run.place = {L"3", kCairo.longitude, kCairo.zone};
  run.LookAt(19, 22, 42);
  run.place = kCairo;
  run.LookAt(19, 22, 50);
  run.LookAt(20, 27, 59);
  run.LookAt(20, 28, 0);
  EXPECT_EQ(run.adhans, (std::vector<Alarm>{PlaceChanges::Isha(19, 22), PlaceChanges::Isha(20, 28)}));
}

TEST(AlarmWatch, APlaceChangedInItsAlarmsMinuteToOneWithTheSameAlarmDoesNotBringItAgain) {
  PlaceChanges run;
  run.LookAt(20, 28, 0);
  run.place = {kCairo.latitude, L"31.3", kCairo.zone};
  run.LookAt(20, 28, 20);
  run.place = kCairo;
  run.LookAt(20, 28, 40);
  EXPECT_EQ(run.adhans, std::vector<Alarm>{PlaceChanges::Isha(20, 28)});
}

TEST(AlarmWatch, APlaceChangedInAMinuteOfItsOwnAlarmBringsIt) {
  PlaceChanges run;
  run.LookAt(19, 22, 0);
  run.place = {L"3", kCairo.longitude, kCairo.zone};
  run.LookAt(19, 22, 59);
  run.LookAt(19, 23, 0);
  EXPECT_EQ(run.adhans, std::vector<Alarm>{PlaceChanges::Isha(19, 22)});
}

// The place "3" finished at 19:23:10 after an edit begun at 19:21:50, its Isha's minute looked at with Cairo's.
TEST(AlarmWatch, APlaceFinishedAfterAnEditBringsTheAlarmsOfTheMinutesSinceItsFirstKeyOnce) {
  PlaceChanges run;
  run.LookAt(19, 21, 50);
  run.LookAt(19, 22, 30);
  run.place = {L"3", kCairo.longitude, kCairo.zone};
  const double firstKey = LocalSeconds({2025, 7, 15, 19, 21}) + 50;
  run.watch.LookAgainFrom(firstKey);
  run.LookAt(19, 23, 10);
  run.watch.LookAgainFrom(firstKey);
  run.LookAt(19, 23, 20);
  EXPECT_EQ(run.adhans, std::vector<Alarm>{PlaceChanges::Isha(19, 22)});
}

// Alarms switched off and on again, or a first key further back than the catch-up: nothing comes late.
TEST(AlarmWatch, MinutesLookedAtAgainAreThoseOfTheCatchUpWhileTheAlarmsStayOn) {
  for (const bool off : {true, false}) {
    PlaceChanges run;
    run.LookAt(19, 22, 30);
    run.place = {L"3", kCairo.longitude, kCairo.zone};
    run.watch.LookAgainFrom(LocalSeconds({2025, 7, 15, 19, 20}));
    if (off) {
      run.watch.LoseSight();
      run.LookAt(19, 23, 10);
    } else {
      run.LookAt(19, 24, 1);
    }
    EXPECT_TRUE(run.adhans.empty()) << (off ? "switched off" : "past the catch-up");
  }
}

}  // namespace
}  // namespace prayer
