// A place put right box by box with Enter after each, at random moments of 2025, the real rule fed as the panel
// feeds it (PanelScene.h): from a neighbouring place (its latitude and longitude each 0.3 to 1.5 degrees off, the
// same zone) to one of the twelve places, the latitude first or the longitude first, the keys up to 2 s apart. After
// the first box's Enter the user goes on to the other box (his Tab or click, and its first key) within 0.3 to 3 s,
// and in one move of ten looks elsewhere first (his paper, another program) for 3 to 30 s more. Half the moments fall
// in the minute of one of the alarms of the place before or the place after. What comes is compared with the same
// clocks and either place left alone: an alarm of neither is the place between the two boxes sounding; an alarm of
// the place before in the minutes before the move's first key, or of the place after in those since then that the
// catch-up reaches from its taking and in those after it, that does not come is lost.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PanelScene.h"
#include "StudyPlaces.h"
#include "prayer/NumberText.h"

namespace prayer {
namespace {

constexpr int kMovesPerPlace = 100;
constexpr double kLongestGap = 2;
// Past the move's taking: the minute in which the place after would bring an alarm of its own.
constexpr double kWatchedAfter = 62;

using AlarmKey = std::tuple<AlarmKind, int, std::int64_t>;

std::set<AlarmKey> OpenedKeys(const PanelScene& scene) {
  std::set<AlarmKey> keys;
  for (const Alarm& alarm : Opened(scene, true)) keys.insert({alarm.kind, alarm.prayer, alarm.minute});
  return keys;
}

// The place some way off, in the same zone.
PlaceTexts Neighbour(const PlaceTexts& place, std::mt19937& random) {
  const auto off = [&random](const std::wstring& text) {
    const double shift = std::uniform_real_distribution<double>(0.3, 1.5)(random) * (random() % 2 ? 1 : -1);
    wchar_t shifted[32];
    std::swprintf(shifted, 32, L"%.4f", *ParseNumber(text) + shift);
    return std::wstring(shifted);
  };
  return {off(place.latitude), off(place.longitude), place.zone};
}

struct Counts {
  int moves = 0, betweenTaken = 0, betweenSounded = 0, neither = 0, lost = 0;
  Counts& operator+=(const Counts& c) {
    moves += c.moves, betweenTaken += c.betweenTaken, betweenSounded += c.betweenSounded, neither += c.neither,
        lost += c.lost;
    return *this;
  }
};

// One move from `before` to `after` at `start`; what differs from either place left alone.
Counts Move(const PlaceTexts& before, const PlaceTexts& after, double start, std::mt19937& random) {
  std::uniform_real_distribution<double> gap(0.08, kLongestGap);
  const PlaceBox first = random() % 2 ? PlaceBox::Latitude : PlaceBox::Longitude;
  const PlaceBox second = first == PlaceBox::Latitude ? PlaceBox::Longitude : PlaceBox::Latitude;
  PanelScene scene(before, start);
  const auto typeOver = [&](PlaceBox box) {
    PlaceTexts value = after;
    const std::wstring text = BoxText(value, box);
    for (std::size_t typed = 1; typed <= text.size(); ++typed) {
      if (typed > 1) scene.Pass(gap(random));
      scene.Key(box, text.substr(0, typed));
    }
    scene.Pass(gap(random));
    scene.Enter();
  };
  typeOver(first);
  double goOn = std::uniform_real_distribution<double>(0.3, 3)(random);
  if (random() % 10 == 0) goOn += std::uniform_real_distribution<double>(3, 30)(random);
  scene.Pass(goOn);
  Counts counts;
  counts.moves = 1;
  counts.betweenTaken = scene.Place() != before;
  scene.FocusTo(FocusTaker::PlaceBox);
  typeOver(second);
  while (scene.Place() != after && scene.Local() < start + 600) scene.Pass(PanelScene::kTick);
  const double taken = scene.Local();
  scene.Pass(kWatchedAfter);

  PanelScene leftBefore(before, start), leftAfter(after, start);
  leftBefore.Pass(scene.Local() - start);
  leftAfter.Pass(scene.Local() - start);
  const std::set<AlarmKey> came = OpenedKeys(scene), ofBefore = OpenedKeys(leftBefore),
                           ofAfter = OpenedKeys(leftAfter);
  for (const AlarmKey& key : came) counts.neither += !ofBefore.contains(key) && !ofAfter.contains(key);
  counts.betweenSounded = counts.neither > 0;
  const auto firstKeyMinute = static_cast<std::int64_t>(std::floor(start / 60));
  const auto caughtUpFrom = static_cast<std::int64_t>(std::ceil((taken - kCatchUpSeconds) / 60));
  for (const AlarmKey& key : ofBefore) counts.lost += std::get<2>(key) < firstKeyMinute && !came.contains(key);
  for (const AlarmKey& key : ofAfter)
    counts.lost += std::get<2>(key) >= std::max(firstKeyMinute, caughtUpFrom) && !came.contains(key);
  return counts;
}

TEST(TwoBoxMovesTest, APlacePutRightBoxByBoxWithEnterAfterEachLosesNoAlarmAndSoundsThePlaceBetweenBelowOnePercent) {
  std::mt19937 random(2025);
  PlaceTimes times;
  Counts total;
  for (const StudyPlace& place : kStudyPlaces) {
    Counts counts;
    for (int i = 0; i < kMovesPerPlace; ++i) {
      const PlaceTexts before = Neighbour(place.texts, random);
      const double start = StudyMoment(i % 4 < 2 ? before : place.texts, times, i % 2, random);
      counts += Move(before, place.texts, start, random);
    }
    std::printf("%s: %d moves, the place between taken in %d, sounding in %d (%d alarms), %d lost\n", place.name,
                counts.moves, counts.betweenTaken, counts.betweenSounded, counts.neither, counts.lost);
    total += counts;
  }
  char summary[200];
  std::snprintf(summary, sizeof summary,
                "%d moves, the place between taken in %d, sounding in %d (%.2f %%, %d alarms), %d real alarms lost",
                total.moves, total.betweenTaken, total.betweenSounded, 100.0 * total.betweenSounded / total.moves,
                total.neither, total.lost);
  std::printf("%s\n", summary);
  RecordProperty("measured", summary);
  EXPECT_LT(total.betweenSounded * 100, total.moves);
  EXPECT_EQ(total.lost, 0);
}

}  // namespace
}  // namespace prayer
