// A user typing a place box over its own value while the alarms run, the real rule fed as the panel feeds it
// (PanelScene.h): a pause between two keys, a sleep and the settings window take no half-typed place, and the alarms
// of the place he keeps come once each, on time.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PanelScene.h"

namespace prayer {

namespace {

constexpr int kFajr = 0, kMaghrib = 3, kIsha = 4;
const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};
const PlaceTexts kKiritimati{L"1.87", L"-157.4", L"14"};

// After "3" typed over Cairo's latitude, the rest of it, the keys `gap` seconds apart, and Enter.
void TypeTheRestOfCairosLatitude(PanelScene& scene, double gap) {
  Keys(scene, PlaceBox::Latitude, {L"30", L"30.", L"30.0", L"30.04", L"30.044", L"30.0444"}, gap);
  scene.Enter();
}

// Cairo, 14 July 2025: Maghrib at 18:58; at the latitude 3, at 18:09. At 18:09:10 the user types "3" over the
// latitude, looks at his paper for 2 s, types the rest and presses Enter.
TEST(PlaceEditScenesTest, APauseBetweenTwoKeysSoundsNoAdhanOfTheHalfTypedPlace) {
  PanelScene scene(kCairo, At(2025, 7, 14, 18, 9, 10));
  scene.Key(PlaceBox::Latitude, L"3");
  scene.Pass(2);
  TypeTheRestOfCairosLatitude(scene, 0.3);
  scene.Pass(49 * 60);
  EXPECT_EQ(Opened(scene), (std::vector<Alarm>{{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 18, 58)}}));
  EXPECT_EQ(scene.Place(), kCairo);
}

// Kiritimati, 14 April 2025: Isha at 19:42; at the longitude -157, at 19:41. The user retypes the longitude from
// 19:41:53, pausing 2 s after "-157".
TEST(PlaceEditScenesTest, ALongitudeRetypedBeforeIshaLosesNoneAndBringsNoneEarly) {
  PanelScene scene(kKiritimati, At(2025, 4, 14, 19, 41, 53));
  Keys(scene, PlaceBox::Longitude, {L"-", L"-1", L"-15"}, 0.3);
  scene.Key(PlaceBox::Longitude, L"-157");
  scene.Pass(2);
  Keys(scene, PlaceBox::Longitude, {L"-157.", L"-157.4"}, 0.3);
  scene.Enter();
  scene.Pass(120);
  EXPECT_EQ(Opened(scene), (std::vector<Alarm>{{AlarmKind::Adhan, kIsha, MinuteOf(2025, 4, 14, 19, 42)}}));
}

// Cairo, 14 July 2025: Isha at 20:29; at the latitude 3, at 19:22. The user has typed "3" over the latitude when the
// machine sleeps, from 20:28:45 to 20:30:00; awake, he types the rest.
TEST(PlaceEditScenesTest, ASleepWhileTheUserTypesCatchesUpTheAlarmOfThePlaceHeKeeps) {
  PanelScene scene(kCairo, At(2025, 7, 14, 20, 28, 40));
  scene.Key(PlaceBox::Latitude, L"3");
  scene.Pass(5);
  scene.Sleep(75);
  scene.Pass(0.5);
  TypeTheRestOfCairosLatitude(scene, 0.3);
  scene.Pass(120);
  const Alarm isha{AlarmKind::Adhan, kIsha, MinuteOf(2025, 7, 14, 20, 29)};
  EXPECT_EQ(Opened(scene), std::vector<Alarm>{isha});
  EXPECT_TRUE(PostedAfterItsMinute(scene, isha));
}

// Kiritimati, 21 June 2025: at the zone 1, Fajr is at 16:03 and its early warning at 15:58. The user types "1" on the
// way to "14" at 15:57:50 and clicks the settings button; its window stays open 40 s and closes without a city, and
// he types the "4".
TEST(PlaceEditScenesTest, TheSettingsWindowOpenedWhileTheUserTypesBringsNoAlarmOfTheHalfTypedZone) {
  for (const bool cityChosen : {false, true}) {
    SCOPED_TRACE(cityChosen ? "Kiritimati chosen in the window" : "no city chosen");
    PanelScene scene(kKiritimati, At(2025, 6, 21, 15, 57, 50));
    scene.Key(PlaceBox::Zone, L"1");
    scene.Pass(1);
    scene.Settings(40, cityChosen ? std::optional<PlaceTexts>(kKiritimati) : std::nullopt);
    if (!cityChosen) {
      scene.Key(PlaceBox::Zone, L"14");
      scene.Enter();
    }
    scene.Pass(60 * 10);
    for (const Alarm& alarm : Opened(scene, true)) EXPECT_NE(alarm.prayer, kFajr) << "an alarm of Fajr at " << alarm.minute;
    EXPECT_EQ(scene.Place(), kKiritimati);
  }
}

// Cairo, 14 July 2025: Isha at 20:29. The user begins to retype the latitude three seconds before, pausing 2 s after
// "3": the adhan is announced two seconds into its minute, as when he types nothing.
TEST(PlaceEditScenesTest, AnAlarmWhileTheUserTypesIsPostedOnTime) {
  PanelScene scene(kCairo, At(2025, 7, 14, 20, 28, 57));
  scene.Key(PlaceBox::Latitude, L"3");
  scene.Pass(2);
  TypeTheRestOfCairosLatitude(scene, 0.8);
  scene.Pass(120);
  const Alarm isha{AlarmKind::Adhan, kIsha, MinuteOf(2025, 7, 14, 20, 29)};
  EXPECT_EQ(Opened(scene), std::vector<Alarm>{isha});
  const auto posted = PostedAfterItsMinute(scene, isha);
  ASSERT_TRUE(posted);
  EXPECT_LE(*posted, 3);
}

// A place finished after an edit brings the alarms of the minutes since its first key that the place before did not
// have, within the catch-up, and no alarm twice: Cairo's Maghrib at 18:58, the user typing Cairo's place over Mecca's
// from 18:57:30 and pressing Enter at 18:59:00 (taken once he has not gone on for the settle), then typing the zone
// over and pressing Enter again at 19:00:20.
TEST(PlaceEditScenesTest, APlaceFinishedAfterAnEditLooksAgainAtTheMinutesSinceItsFirstKey) {
  PanelScene scene({L"21.4225", L"39.8262", L"3"}, At(2025, 7, 14, 18, 57, 30));
  scene.Key(PlaceBox::Latitude, L"30.0444");
  scene.Pass(10);
  scene.Key(PlaceBox::Longitude, L"31.2357");
  scene.Pass(10);
  scene.Key(PlaceBox::Zone, L"2");
  scene.Pass(70);
  scene.Enter();
  scene.Pass(kSettleSeconds + 0.5);
  const Alarm maghrib{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 18, 58)};
  EXPECT_EQ(Opened(scene), std::vector<Alarm>{maghrib});
  // Typed over and finished again: nothing comes twice.
  scene.Pass(70);
  scene.Key(PlaceBox::Zone, L"2");
  scene.Enter();
  scene.Pass(kSettleSeconds + 0.5);
  EXPECT_EQ(Opened(scene), std::vector<Alarm>{maghrib});
  // Past the catch-up, the minutes are not looked at again.
  PanelScene late({L"21.4225", L"39.8262", L"3"}, At(2025, 7, 14, 18, 57, 30));
  late.Key(PlaceBox::Latitude, L"30.0444");
  late.Key(PlaceBox::Longitude, L"31.2357");
  late.Key(PlaceBox::Zone, L"2");
  late.Pass(185);
  late.Enter();
  late.Pass(kSettleSeconds + 0.5);
  EXPECT_TRUE(Opened(late).empty());
}

}  // namespace
}  // namespace prayer
