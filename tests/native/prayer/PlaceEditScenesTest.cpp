// A user typing a place box over its own value while the alarms run, as the panel wires them (PlaceEditModel.h): a
// pause between two keys, a sleep and the settings window take no half-typed place, and the alarms of the place he
// keeps come once each, on time.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PlaceEditModel.h"

namespace prayer {

void PrintTo(const Alarm& alarm, std::ostream* out) {
  const char* kinds[] = {"adhan", "early warning", "iqama"};
  const char* prayers[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};
  *out << kinds[static_cast<int>(alarm.kind)] << " of " << prayers[alarm.prayer] << " at "
       << alarm.minute % kDayMinutes / 60 << ":" << alarm.minute % 60;
}

namespace {

constexpr int kFajr = 0, kMaghrib = 3, kIsha = 4;
const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};
const PlaceTexts kKiritimati{L"1.87", L"-157.4", L"14"};

double At(int year, int month, int day, int hour, int minute, double second = 0) {
  return LocalSeconds({year, month, day, hour, minute}) + second;
}

std::int64_t MinuteOf(int year, int month, int day, int hour, int minute) {
  return static_cast<std::int64_t>(At(year, month, day, hour, minute) / 60);
}

// The alarms whose windows opened, in order; the adhans only, unless asked.
std::vector<Alarm> Opened(const PlaceEditModel& model, bool reminders = false) {
  std::vector<Alarm> opened;
  for (const AlarmStep& step : model.Steps())
    if (step.what == 'o' && (reminders || step.alarm.kind == AlarmKind::Adhan)) opened.push_back(step.alarm);
  return opened;
}

// Seconds from the start of the alarm's minute to its post; none when it was not posted.
std::optional<double> PostedAfterItsMinute(const PlaceEditModel& model, const Alarm& alarm) {
  for (const AlarmStep& step : model.Steps())
    if (step.what == 'p' && step.alarm == alarm) return step.local - alarm.minute * 60.0;
  return std::nullopt;
}

// Keys typed `gap` seconds apart, the box's text after each.
void Keys(PlaceEditModel& model, PlaceBox box, const std::vector<std::wstring>& texts, double gap) {
  for (const std::wstring& text : texts) {
    model.Key(box, text);
    model.Pass(gap);
  }
}

// After "3" typed over Cairo's latitude, the rest of it, the keys `gap` seconds apart, and Enter.
void TypeTheRestOfCairosLatitude(PlaceEditModel& model, double gap) {
  Keys(model, PlaceBox::Latitude, {L"30", L"30.", L"30.0", L"30.04", L"30.044", L"30.0444"}, gap);
  model.Enter();
}

// Cairo, 14 July 2025: Maghrib at 18:58; at the latitude 3, at 18:09. At 18:09:10 the user types "3" over the
// latitude, looks at his paper for 2 s, types the rest and presses Enter.
TEST(PlaceEditScenesTest, APauseBetweenTwoKeysSoundsNoAdhanOfTheHalfTypedPlace) {
  PlaceEditModel model(kCairo, At(2025, 7, 14, 18, 9, 10));
  model.Key(PlaceBox::Latitude, L"3");
  model.Pass(2);
  TypeTheRestOfCairosLatitude(model, 0.3);
  model.Pass(49 * 60);
  EXPECT_EQ(Opened(model), (std::vector<Alarm>{{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 18, 58)}}));
  EXPECT_EQ(model.Place(), kCairo);
}

// Kiritimati, 14 April 2025: Isha at 19:42; at the longitude -157, at 19:41. The user retypes the longitude from
// 19:41:53, pausing 2 s after "-157".
TEST(PlaceEditScenesTest, ALongitudeRetypedBeforeIshaLosesNoneAndBringsNoneEarly) {
  PlaceEditModel model(kKiritimati, At(2025, 4, 14, 19, 41, 53));
  Keys(model, PlaceBox::Longitude, {L"-", L"-1", L"-15"}, 0.3);
  model.Key(PlaceBox::Longitude, L"-157");
  model.Pass(2);
  Keys(model, PlaceBox::Longitude, {L"-157.", L"-157.4"}, 0.3);
  model.Enter();
  model.Pass(120);
  EXPECT_EQ(Opened(model), (std::vector<Alarm>{{AlarmKind::Adhan, kIsha, MinuteOf(2025, 4, 14, 19, 42)}}));
}

// Cairo, 14 July 2025: Isha at 20:29; at the latitude 3, at 19:22. The user has typed "3" over the latitude when the
// machine sleeps, from 20:28:45 to 20:30:00; awake, he types the rest.
TEST(PlaceEditScenesTest, ASleepWhileTheUserTypesCatchesUpTheAlarmOfThePlaceHeKeeps) {
  PlaceEditModel model(kCairo, At(2025, 7, 14, 20, 28, 40));
  model.Key(PlaceBox::Latitude, L"3");
  model.Pass(5);
  model.Sleep(75);
  model.Pass(0.5);
  TypeTheRestOfCairosLatitude(model, 0.3);
  model.Pass(120);
  const Alarm isha{AlarmKind::Adhan, kIsha, MinuteOf(2025, 7, 14, 20, 29)};
  EXPECT_EQ(Opened(model), std::vector<Alarm>{isha});
  EXPECT_TRUE(PostedAfterItsMinute(model, isha));
}

// Kiritimati, 21 June 2025: at the zone 1, Fajr is at 16:03 and its early warning at 15:58. The user types "1" on the
// way to "14" at 15:57:50 and clicks the settings button; its window stays open 40 s and closes without a city, and
// he types the "4".
TEST(PlaceEditScenesTest, TheSettingsWindowOpenedWhileTheUserTypesBringsNoAlarmOfTheHalfTypedZone) {
  for (const bool cityChosen : {false, true}) {
    SCOPED_TRACE(cityChosen ? "Kiritimati chosen in the window" : "no city chosen");
    PlaceEditModel model(kKiritimati, At(2025, 6, 21, 15, 57, 50));
    model.Key(PlaceBox::Zone, L"1");
    model.Pass(1);
    model.Settings(40, cityChosen ? std::optional<PlaceTexts>(kKiritimati) : std::nullopt);
    if (!cityChosen) {
      model.Key(PlaceBox::Zone, L"14");
      model.Enter();
    }
    model.Pass(60 * 10);
    for (const Alarm& alarm : Opened(model, true)) EXPECT_NE(alarm.prayer, kFajr) << "an alarm of Fajr at " << alarm.minute;
    EXPECT_EQ(model.Place(), kKiritimati);
  }
}

// Cairo, 14 July 2025: Isha at 20:29. The user begins to retype the latitude three seconds before, pausing 2 s after
// "3": the adhan is announced two seconds into its minute, as when he types nothing.
TEST(PlaceEditScenesTest, AnAlarmWhileTheUserTypesIsPostedOnTime) {
  PlaceEditModel model(kCairo, At(2025, 7, 14, 20, 28, 57));
  model.Key(PlaceBox::Latitude, L"3");
  model.Pass(2);
  TypeTheRestOfCairosLatitude(model, 0.8);
  model.Pass(120);
  const Alarm isha{AlarmKind::Adhan, kIsha, MinuteOf(2025, 7, 14, 20, 29)};
  EXPECT_EQ(Opened(model), std::vector<Alarm>{isha});
  const auto posted = PostedAfterItsMinute(model, isha);
  ASSERT_TRUE(posted);
  EXPECT_LE(*posted, 3);
}

// A place finished after an edit brings the alarms of the minutes since its first key that the place before did not
// have, within the catch-up, and no alarm twice: Cairo's Maghrib at 18:58, the user typing Mecca's place from 18:57:30
// and pressing Enter at 18:59:10, then again at 19:01:30.
TEST(PlaceEditScenesTest, APlaceFinishedAfterAnEditLooksAgainAtTheMinutesSinceItsFirstKey) {
  PlaceEditModel model({L"21.4225", L"39.8262", L"3"}, At(2025, 7, 14, 18, 57, 30));
  model.Key(PlaceBox::Latitude, L"30.0444");
  model.Pass(10);
  model.Key(PlaceBox::Longitude, L"31.2357");
  model.Pass(10);
  model.Key(PlaceBox::Zone, L"2");
  model.Pass(70);
  model.Enter();
  model.Pass(0.5);
  const Alarm maghrib{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 18, 58)};
  EXPECT_EQ(Opened(model), std::vector<Alarm>{maghrib});
  // Typed over and finished again: nothing comes twice.
  model.Pass(70);
  model.Key(PlaceBox::Zone, L"2");
  model.Enter();
  model.Pass(10);
  EXPECT_EQ(Opened(model), std::vector<Alarm>{maghrib});
  // Past the catch-up, the minutes are not looked at again.
  PlaceEditModel late({L"21.4225", L"39.8262", L"3"}, At(2025, 7, 14, 18, 57, 30));
  late.Key(PlaceBox::Latitude, L"30.0444");
  late.Key(PlaceBox::Longitude, L"31.2357");
  late.Key(PlaceBox::Zone, L"2");
  late.Pass(185);
  late.Enter();
  late.Pass(10);
  EXPECT_TRUE(Opened(late).empty());
}

}  // namespace
}  // namespace prayer
