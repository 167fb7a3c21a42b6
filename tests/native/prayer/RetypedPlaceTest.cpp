// A place box retyped with its own value at random moments of 2025, in twelve places on both sides of the date line,
// the real rule fed as the panel feeds it (PanelScene.h): the user types over the box's text (or erases it
// key by key first), the keys up to 2 s apart, and ends the edit with Enter, by clicking another control, by a pause
// (he stops typing), or abandons it half typed; or the machine sleeps up to a minute in the middle, or he opens the
// settings window in the middle (closed without a city, and he types on, or with his own city chosen). Half the
// moments fall in the minute of one of the place's alarms (an adhan, an early warning or an iqama reminder), give or
// take a few seconds. What comes is compared with the same clocks and sleeps with the box left alone: no alarm at a
// minute the place has none, none lost, none of one prayer at two minutes, none posted later than 3 s into its
// minute (or after the wake that jumped over it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PanelScene.h"
#include "StudyPlaces.h"

namespace prayer {
namespace {

constexpr int kRetypesPerBox = 700;
// Past the edit's last act: the minute in which a place taken late would still bring its alarm.
constexpr double kWatchedAfter = 62;
constexpr double kPostBound = 3;
constexpr double kLongestGap = 2;

enum class End { Enter, Leaving, Pause, Abandoned, Sleep, Settings, Count };
const char* const kEnds[] = {"Enter", "leaving", "a pause", "abandoned", "a sleep", "the settings window"};

// One retype's acts, each after its own gap.
struct Act {
  enum Kind { Key, Enter, Leave, Sleep, SettingsWithoutCity, SettingsWithCity } kind;
  double gap;
  std::wstring text;     // a key's box text
  double seconds = 0;    // a sleep's or the settings window's length
};

std::vector<Act> MakeRetype(const std::wstring& value, End end, std::mt19937& random) {
  std::uniform_real_distribution<double> gap(0.08, kLongestGap);
  std::vector<std::wstring> texts;
  if (random() % 2)
    for (size_t left = value.size(); left-- > 0;) texts.push_back(value.substr(0, left));
  for (size_t typed = 1; typed <= value.size(); ++typed) texts.push_back(value.substr(0, typed));
  // Where a half-typed value stands: after any key but the last (a one-key retype has none).
  const size_t half = texts.size() < 2 ? 1 : 1 + random() % (texts.size() - 1);
  std::vector<Act> acts;
  for (size_t i = 0; i < texts.size(); ++i) {
    acts.push_back({Act::Key, i == 0 ? 0 : gap(random), texts[i]});
    if (i + 1 != half) continue;
    if (end == End::Abandoned) return acts;
    if (end == End::Sleep) acts.push_back({Act::Sleep, gap(random), L"", std::uniform_real_distribution<double>(5, 60)(random)});
    if (end == End::Settings) {
      const bool city = random() % 2;
      acts.push_back({city ? Act::SettingsWithCity : Act::SettingsWithoutCity, gap(random), L"",
                      std::uniform_real_distribution<double>(2, 40)(random)});
      if (city) return acts;
    }
  }
  if (end == End::Enter || end == End::Sleep || end == End::Settings) acts.push_back({Act::Enter, gap(random), L""});
  if (end == End::Leaving) acts.push_back({Act::Leave, gap(random), L""});
  return acts;
}

using AlarmKey = std::tuple<AlarmKind, int, std::int64_t>;

struct Counts {
  int neither = 0, lost = 0, twoMinutes = 0, late = 0;
  Counts& operator+=(const Counts& c) {
    neither += c.neither, lost += c.lost, twoMinutes += c.twoMinutes, late += c.late;
    return *this;
  }
};

// The retype from `start`, and the same clocks with the box left alone; what differs.
Counts Compare(const StudyPlace& place, PlaceBox box, double start, const std::vector<Act>& acts, std::string& told) {
  PanelScene typed(place.texts, start);
  std::vector<std::pair<double, double>> sleeps;  // local start, length
  for (const Act& act : acts) {
    typed.Pass(act.gap);
    switch (act.kind) {
      case Act::Key: typed.Key(box, act.text); break;
      case Act::Enter: typed.Enter(); break;
      case Act::Leave: typed.FocusTo(FocusTaker::OtherControl); break;
      case Act::Sleep:
        sleeps.emplace_back(typed.Local(), act.seconds);
        typed.Sleep(act.seconds);
        break;
      case Act::SettingsWithoutCity: typed.Settings(act.seconds, std::nullopt); break;
      case Act::SettingsWithCity: typed.Settings(act.seconds, place.texts); break;
    }
  }
  typed.Pass(kWatchedAfter);
  PanelScene left(place.texts, start);
  for (const auto& [at, seconds] : sleeps) {
    left.Pass(at - left.Local());
    left.Sleep(seconds);
  }
  left.Pass(typed.Local() - left.Local());

  std::set<AlarmKey> real, came;
  for (const AlarmStep& step : left.Steps())
    if (step.what == 'o') real.insert({step.alarm.kind, step.alarm.prayer, step.alarm.minute});
  Counts counts;
  std::map<std::pair<AlarmKind, int>, std::set<std::int64_t>> minutes;
  for (const AlarmStep& step : typed.Steps()) {
    const AlarmKey key{step.alarm.kind, step.alarm.prayer, step.alarm.minute};
    if (step.what == 'o') {
      came.insert(key);
      minutes[{step.alarm.kind, step.alarm.prayer}].insert(step.alarm.minute);
      counts.neither += !real.contains(key);
    }
    if (step.what == 'p' && real.contains(key)) {
      // From the watch's first look when its minute began before, and from the wake when it slept through the post.
      const double bound = std::max(typed.Woken(step.alarm.minute * 60.0 + kPostBound),
                                    start + PanelScene::kTick + kPostBound);
      counts.late += step.local > bound;
    }
  }
  for (const AlarmKey& key : real) counts.lost += !came.contains(key);
  for (const auto& [prayer, at] : minutes) counts.twoMinutes += at.size() > 1;
  if ((counts.neither || counts.lost || counts.twoMinutes || counts.late) && told.size() < 2000) {
    char line[200];
    std::snprintf(line, sizeof line, "\n  from %.1f (day %lld, %.1f s past midnight): %d at neither place, %d lost, "
                  "%d at two minutes, %d late", start, static_cast<long long>(start / 86400),
                  start - std::floor(start / 86400) * 86400, counts.neither, counts.lost, counts.twoMinutes,
                  counts.late);
    told += line;
  }
  return counts;
}

class RetypedPlaceTest : public testing::TestWithParam<StudyPlace> {};

TEST_P(RetypedPlaceTest, RetypingABoxAtRandomMomentsOf2025RaisesNoAlarmThePlaceHasNotAndLosesNone) {
  const StudyPlace& place = GetParam();
  std::mt19937 random(2025);
  PlaceTimes times;
  std::string summary = place.name, told;
  Counts total;
  std::map<End, Counts> byEnd;
  for (PlaceBox box : {PlaceBox::Latitude, PlaceBox::Longitude, PlaceBox::Zone}) {
    for (int i = 0; i < kRetypesPerBox; ++i) {
      const double start = StudyMoment(place.texts, times, i % 2, random);
      PlaceTexts value = place.texts;
      const End end = static_cast<End>(random() % static_cast<int>(End::Count));
      const Counts counts = Compare(place, box, start, MakeRetype(BoxText(value, box), end, random), told);
      total += counts;
      byEnd[end] += counts;
    }
  }
  char line[200];
  std::snprintf(line, sizeof line, ": %d retypes, %d alarms at a minute of neither place, %d real alarms lost, "
                "%d alarms of one prayer at two minutes, %d late", 3 * kRetypesPerBox, total.neither, total.lost,
                total.twoMinutes, total.late);
  summary += line;
  for (const auto& [end, c] : byEnd) {
    std::snprintf(line, sizeof line, "; %s %d/%d/%d/%d", kEnds[static_cast<int>(end)], c.neither, c.lost,
                  c.twoMinutes, c.late);
    summary += line;
  }
  std::printf("%s\n", summary.c_str());
  RecordProperty("measured", summary);
  EXPECT_EQ(total.neither, 0) << told;
  EXPECT_EQ(total.lost, 0) << told;
  EXPECT_EQ(total.twoMinutes, 0) << told;
  EXPECT_EQ(total.late, 0) << told;
}

INSTANTIATE_TEST_SUITE_P(Places, RetypedPlaceTest, testing::ValuesIn(kStudyPlaces),
                         [](const testing::TestParamInfo<StudyPlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace prayer
