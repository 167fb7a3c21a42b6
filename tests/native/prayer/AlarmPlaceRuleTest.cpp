// The place the alarms count with as the user's acts decide it (AlarmPlaceRule), and the alarms of a place that
// changes: a place half typed never counts, a place finished by Enter waits for him to go on to the next box, only a
// place is saved, and an alarm that came for one place neither silences nor doubles those of the place after it.
#include "prayer/AlarmPlaceRule.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prayer/AlarmWatch.h"
#include "prayer/LocalClock.h"
#include "prayer/PlaceTimes.h"

namespace prayer {
namespace {

constexpr int kIsha = 4;
const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};
const PlaceTexts kMecca{L"21.4225", L"39.8262", L"3"};

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(AlarmPlaceRule, APlaceIsThreeNumbersWithinTheirRanges) {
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
      {{L"31.2001abc", L"29.9187", L"2"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPlace(c.place), c.is) << Narrow(c.place.latitude) << " " << Narrow(c.place.longitude) << " "
                                      << Narrow(c.place.zone);
}

// The timer's look, which takes a place finished by Enter once it has waited its settle.
void LookAt(AlarmPlaceRule& rule, double now) {
  static const AdhanTimes none;
  rule.Look(now, true, [](std::int64_t) -> const AdhanTimes& { return none; }, false);
}

// Cairo's latitude typed over, key by key: "3" is a place, on the equator's side. No pause, however long, nor any
// focus but another control's ends the edit; Enter or the focus on another control of the main window does.
TEST(AlarmPlaceRule, TheTextTypedCountsOnlyOnceTheUserEndsTheEdit) {
  AlarmPlaceRule rule;
  rule.Written(kCairo);
  double now = 100;
  std::wstring latitude;
  for (wchar_t key : std::wstring(L"30.0444")) {
    latitude += key;
    rule.Typed(now);
    now += 30;
    const PlaceTexts boxes{latitude, kCairo.longitude, kCairo.zone};
    for (FocusTaker taker : {FocusTaker::PlaceBox, FocusTaker::SettingsButton, FocusTaker::Elsewhere})
      rule.FocusMoved(taker, boxes, now);
    rule.Written(boxes);
    LookAt(rule, now);
    EXPECT_EQ(rule.Place(), kCairo) << "at \"" << Narrow(latitude) << "\"";
  }
  // The same place: nothing changes.
  rule.EnterPressed(kCairo, now);
  EXPECT_EQ(rule.Place(), kCairo);
  // Another place, left for another control: at once.
  rule.Typed(200);
  rule.FocusMoved(FocusTaker::OtherControl, kMecca, 201);
  EXPECT_EQ(rule.Place(), kMecca);
  // Not a place: the place before stays, and he is told.
  rule.Typed(300);
  rule.EnterPressed({L"31.2001abc", kMecca.longitude, kMecca.zone}, 301);
  LookAt(rule, 400);
  EXPECT_EQ(rule.Place(), kMecca);
  EXPECT_TRUE(rule.NoPlaceTold());
  // Written by the program with no edit under way: at once.
  rule.Written(kCairo);
  EXPECT_EQ(rule.Place(), kCairo);
  EXPECT_FALSE(rule.NoPlaceTold());
}

// Mecca's place typed over Cairo's and finished by Enter at 1000: what follows decides when the alarms take it.
TEST(AlarmPlaceRule, APlaceFinishedByEnterIsTakenOnceTheUserHasNotGoneOnForTheSettle) {
  const struct {
    const char* name;
    std::function<void(AlarmPlaceRule&)> after;
    double lookedAt;
    bool taken;
  } cases[] = {
      {"nothing, before the settle", [](AlarmPlaceRule&) {}, 1000 + kSettleSeconds - 0.1, false},
      {"nothing, the settle over", [](AlarmPlaceRule&) {}, 1000 + kSettleSeconds, true},
      {"a key in a place box within it", [](AlarmPlaceRule& r) { r.Typed(1000 + kSettleSeconds - 1); }, 1100, false},
      {"the focus on another control", [](AlarmPlaceRule& r) { r.FocusMoved(FocusTaker::OtherControl, kMecca, 1001); },
       1001, true},
      {"the focus on another place box", [](AlarmPlaceRule& r) { r.FocusMoved(FocusTaker::PlaceBox, kMecca, 1001); },
       1000 + kSettleSeconds - 0.1, false},
      {"an alarm window open across it",
       [](AlarmPlaceRule& r) {
         r.AlarmWindowOpened();
         LookAt(r, 1030);
         r.AlarmWindowClosed(1061);
       },
       1061 + kSettleSeconds - 0.1, false},
      {"an alarm window closed, the settle over after it",
       [](AlarmPlaceRule& r) {
         r.AlarmWindowOpened();
         r.AlarmWindowClosed(1061);
       },
       1061 + kSettleSeconds, true},
      {"the settings window open across it, closed without a city",
       [](AlarmPlaceRule& r) {
         r.SettingsOpened(1002);
         LookAt(r, 1030);
         r.SettingsClosed(false, kMecca, 1040);
       },
       1040 + kSettleSeconds - 0.1, false},
      {"a clock set back", [](AlarmPlaceRule&) {}, 1000 - 3600, true},
      {"a sleep", [](AlarmPlaceRule&) {}, 1000 + 600, true},
  };
  for (const auto& c : cases) {
    AlarmPlaceRule rule;
    rule.Written(kCairo);
    rule.Typed(990);
    rule.EnterPressed(kMecca, 1000);
    c.after(rule);
    LookAt(rule, c.lookedAt);
    EXPECT_EQ(rule.Place(), c.taken ? kMecca : kCairo) << c.name;
  }
}

// The settings window writes its city into the boxes as it closes: taken then, not box by box.
TEST(AlarmPlaceRule, ACityChosenIsTakenWhenTheSettingsWindowCloses) {
  AlarmPlaceRule rule;
  rule.Written(kCairo);
  rule.SettingsOpened(100);
  const PlaceTexts halfWritten{kMecca.latitude, kCairo.longitude, kCairo.zone};
  rule.Written(halfWritten);
  EXPECT_EQ(rule.Place(), kCairo);
  rule.SettingsClosed(true, kMecca, 130);
  EXPECT_EQ(rule.Place(), kMecca);
  // An edit under way when it opened ends with the city.
  rule.Typed(200);
  rule.SettingsOpened(201);
  rule.SettingsClosed(true, kCairo, 230);
  EXPECT_EQ(rule.Place(), kCairo);
  EXPECT_EQ(rule.PlaceToSave(kCairo), kCairo);
}

// What the close saves: the boxes only when they hold a place the user finished.
TEST(AlarmPlaceRule, TheCloseSavesOnlyAPlace) {
  const PlaceTexts halfTyped{L"3", kCairo.longitude, kCairo.zone};
  const PlaceTexts noPlace{L"31.2001abc", kCairo.longitude, kCairo.zone};
  const struct {
    const char* name;
    std::function<void(AlarmPlaceRule&)> acts;
    PlaceTexts boxes, saved;
  } cases[] = {
      {"an edit under way", [](AlarmPlaceRule& r) { r.Typed(100); }, halfTyped, kCairo},
      {"an edit under way, its boxes a place", [](AlarmPlaceRule& r) { r.Typed(100); }, kMecca, kCairo},
      {"an edit finished with no place",
       [&noPlace](AlarmPlaceRule& r) {
         r.Typed(100);
         r.FocusMoved(FocusTaker::OtherControl, noPlace, 101);
       },
       noPlace, kCairo},
      {"a place finished by Enter, still waiting its settle",
       [](AlarmPlaceRule& r) {
         r.Typed(100);
         r.EnterPressed(kMecca, 101);
       },
       kMecca, kMecca},
      {"a place finished and taken",
       [](AlarmPlaceRule& r) {
         r.Typed(100);
         r.FocusMoved(FocusTaker::OtherControl, kMecca, 101);
       },
       kMecca, kMecca},
  };
  for (const auto& c : cases) {
    AlarmPlaceRule rule;
    rule.Written(kCairo);
    c.acts(rule);
    EXPECT_EQ(rule.PlaceToSave(c.boxes), c.saved) << c.name;
  }
  // No place ever counted: an edit under way saves none.
  AlarmPlaceRule none;
  none.Written({});
  none.Typed(100);
  EXPECT_EQ(none.PlaceToSave(halfTyped), PlaceTexts{});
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

// The place "3" finished after an edit begun at 19:21:50: its Isha at 19:22 comes only when the alarms were on in that
// minute, and never from a minute further back than the catch-up.
TEST(AlarmWatch, MinutesLookedAtAgainAreThoseOfTheCatchUpWhileTheAlarmsWereOn) {
  const struct {
    const char* name;
    std::function<void(PlaceChanges&)> switched;
    int finishedAt;  // seconds past 19:23
    std::vector<Alarm> adhans;
  } cases[] = {
      {"on throughout, finished at 19:23:10", [](PlaceChanges&) {}, 10, {PlaceChanges::Isha(19, 22)}},
      {"off across the minute, back on at 19:23:05",
       [](PlaceChanges& run) {
         run.watch.LoseSight();
         run.LookAt(19, 23, 5);
       },
       10, {}},
      {"off, back on at 19:22:30",
       [](PlaceChanges& run) {
         run.watch.LoseSight();
         run.LookAt(19, 22, 30);
       },
       10, {PlaceChanges::Isha(19, 22)}},
      {"finished at 19:24:01, past the catch-up", [](PlaceChanges&) {}, 61, {}},
  };
  for (const auto& c : cases) {
    PlaceChanges run;
    run.LookAt(19, 21, 50);
    c.switched(run);
    run.place = {L"3", kCairo.longitude, kCairo.zone};
    run.watch.LookAgainFrom(LocalSeconds({2025, 7, 15, 19, 21}) + 50);
    run.LookAt(19, 23 + c.finishedAt / 60, c.finishedAt % 60);
    EXPECT_EQ(run.adhans, c.adhans) << c.name;
  }
  // Switched off after the place is finished: the next look, once back on, looks at its own minute only.
  PlaceChanges run;
  run.LookAt(19, 22, 30);
  run.place = {L"3", kCairo.longitude, kCairo.zone};
  run.watch.LookAgainFrom(LocalSeconds({2025, 7, 15, 19, 21}) + 50);
  run.watch.LoseSight();
  run.LookAt(19, 23, 10);
  EXPECT_TRUE(run.adhans.empty());
}

}  // namespace
}  // namespace prayer
