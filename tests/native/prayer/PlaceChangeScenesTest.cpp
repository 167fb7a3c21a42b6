// A user changing the place while the alarms run, the real rule fed as the panel feeds it (PanelScene.h): the switch
// is his for every minute looked at again, only a place is saved, a city chosen across its alarm's minute brings it
// once, and a move typed box by box with Enter after each loses no alarm and sounds none of the place between.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PanelScene.h"

namespace prayer {
namespace {

constexpr int kDhuhr = 1, kMaghrib = 3;
const PlaceTexts kCairo{L"30.0444", L"31.2357", L"2"};
const PlaceTexts kAlexandria{L"31.2001", L"29.9187", L"2"};

// 14 July 2025: Cairo's Maghrib at 18:58, Alexandria's at 19:06. The user has typed Alexandria's latitude and
// longitude over Cairo's from 19:05:20 and gone to another program; the alarms are off from 19:05:50 to 19:07:05
// (or stay on); he clicks back in the longitude box and presses Enter at 19:07:15.
TEST(PlaceChangeScenesTest, NoAlarmComesForAMinuteTheAlarmsWereOffThroughout) {
  for (const bool switchedOff : {true, false}) {
    SCOPED_TRACE(switchedOff ? "off from 19:05:50 to 19:07:05" : "on throughout");
    PanelScene scene(kCairo, At(2025, 7, 14, 19, 5, 20));
    TypeOver(scene, PlaceBox::Latitude, kAlexandria.latitude, 0.3);
    scene.FocusTo(FocusTaker::PlaceBox);
    TypeOver(scene, PlaceBox::Longitude, kAlexandria.longitude, 0.3);
    scene.FocusTo(FocusTaker::Elsewhere);
    scene.Pass(At(2025, 7, 14, 19, 5, 50) - scene.Local());
    if (switchedOff) scene.Switch(false);
    scene.Pass(75);
    scene.Switch(true);
    scene.Pass(At(2025, 7, 14, 19, 7, 15) - scene.Local());
    scene.FocusTo(FocusTaker::PlaceBox);
    scene.Enter();
    scene.Pass(kSettleSeconds + 60);
    EXPECT_EQ(scene.Place(), kAlexandria);
    const Alarm maghrib{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 19, 6)};
    EXPECT_EQ(Opened(scene, true), switchedOff ? std::vector<Alarm>{} : std::vector<Alarm>{maghrib});
  }
}

// Cairo's latitude typed over with Alexandria's, the edit left open while he is in another program and Cairo's Isha
// (20:29) opens its window; he comes back and ends the edit, or does not, and closes the program. The close saves
// only a place, and the next start, with the place saved, has its alarms.
TEST(PlaceChangeScenesTest, TheCloseSavesOnlyAPlaceAndTheNextStartHasItsAlarms) {
  const PlaceTexts between{kAlexandria.latitude, kCairo.longitude, kCairo.zone};
  const struct {
    const char* name;
    std::wstring typed;
    std::optional<FocusTaker> endedBy;  // Enter when none is given
    bool ended;
    PlaceTexts saved;
    bool told;
  } cases[] = {
      {"left open", L"31.2001", std::nullopt, false, kCairo, false},
      {"no place, ended by a click on another control", L"31.2001abc", FocusTaker::OtherControl, true, kCairo, true},
      {"no place, ended by Enter", L"31.2001abc", std::nullopt, true, kCairo, true},
      {"a place, ended by a click on another control", L"31.2001", FocusTaker::OtherControl, true, between, false},
      {"a place, ended by Enter", L"31.2001", std::nullopt, true, between, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelScene scene(kCairo, At(2025, 7, 14, 20, 27, 0));
    TypeOver(scene, PlaceBox::Latitude, c.typed, 0.3);
    scene.FocusTo(FocusTaker::Elsewhere);
    scene.Pass(3 * 60);
    EXPECT_EQ(Opened(scene), (std::vector<Alarm>{{AlarmKind::Adhan, 4, MinuteOf(2025, 7, 14, 20, 29)}}));
    if (c.ended) {
      if (c.endedBy) {
        scene.FocusTo(*c.endedBy);
      } else {
        scene.FocusTo(FocusTaker::PlaceBox);
        scene.Enter();
      }
    }
    EXPECT_EQ(scene.NoPlaceTold(), c.told);
    const PlaceTexts saved = scene.Close();
    EXPECT_EQ(saved, c.saved);
    // The next start, the next morning: Fajr sounds.
    PanelScene next(saved, At(2025, 7, 15, 3, 0, 0));
    next.Pass(30 * 60);
    ASSERT_EQ(Opened(next).size(), 1u);
    EXPECT_EQ(Opened(next)[0].prayer, 0);
  }
}

// Alexandria's place, and Cairo chosen in the settings window, open from 18:57:40 to 18:59:10 across Cairo's Maghrib
// (18:58): its adhan comes once when the window closes, late within the catch-up, and not again when Cairo is
// chosen a second time; Alexandria's Maghrib of 19:06 is no longer the place's.
TEST(PlaceChangeScenesTest, ACityChosenAcrossItsAlarmsMinuteBringsItOnce) {
  PanelScene scene(kAlexandria, At(2025, 7, 14, 18, 57, 40));
  scene.Settings(90, kCairo);
  scene.Pass(0.5);
  const Alarm maghrib{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 18, 58)};
  EXPECT_EQ(Opened(scene), std::vector<Alarm>{maghrib});
  const auto posted = PostedAfterItsMinute(scene, maghrib);
  ASSERT_TRUE(posted);
  EXPECT_LE(*posted, kCatchUpSeconds);
  scene.Pass(70);
  scene.Settings(20, kCairo);
  scene.Pass(10 * 60);
  EXPECT_EQ(Opened(scene), std::vector<Alarm>{maghrib});
}

// 5 February 2025: Cairo's Dhuhr at 12:09, Alexandria's at 12:14 with its early warning at 12:09. The user puts
// Alexandria's latitude and longitude right to Cairo's, Enter after each box: from 12:08:56 going on to the longitude
// at once, the early warning's window hiding the main window across 12:09 meanwhile, or from 12:08:20 looking at his
// paper for 45 s first, so that the place between the boxes (Cairo's latitude, Alexandria's longitude: Dhuhr at 12:14)
// is taken meanwhile and the longitude typed after 12:09. Either way Cairo's Dhuhr comes once, late, and nothing of
// Alexandria's Dhuhr.
TEST(PlaceChangeScenesTest, AMoveWithEnterAfterEachBoxBringsItsAlarmOnce) {
  const struct {
    const char* name;
    int second;    // past 12:08
    double goOn;   // from the first Enter to his click in the other box
  } cases[] = {{"going on at once", 56, 1}, {"looking at his paper first", 20, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelScene scene(kAlexandria, At(2025, 2, 5, 12, 8, c.second));
    TypeOver(scene, PlaceBox::Latitude, kCairo.latitude, 0.3);
    scene.Enter();
    scene.Pass(c.goOn);
    scene.FocusTo(FocusTaker::PlaceBox);
    TypeOver(scene, PlaceBox::Longitude, kCairo.longitude, 0.3);
    scene.Enter();
    scene.Pass(11 * 60);
    EXPECT_EQ(scene.Place(), kCairo);
    const Alarm cairosDhuhr{AlarmKind::Adhan, kDhuhr, MinuteOf(2025, 2, 5, 12, 9)};
    EXPECT_EQ(Opened(scene, true),
              (std::vector<Alarm>{{AlarmKind::EarlyWarning, kDhuhr, MinuteOf(2025, 2, 5, 12, 9)}, cairosDhuhr,
                                  {AlarmKind::Iqama, kDhuhr, MinuteOf(2025, 2, 5, 12, 19)}}));
    EXPECT_TRUE(PostedAfterItsMinute(scene, cairosDhuhr));
  }
}

// 14 July 2025: Maghrib at 18:58 in Cairo, 19:06 in Alexandria and 19:03 at the place between them (Cairo's latitude,
// Alexandria's longitude). From 19:02:50 the user puts Alexandria's latitude right to Cairo's and presses Enter, then
// goes on to the longitude: within the settle, the place between never sounds; after a longer look at his paper, it
// is the place he left the boxes at, and its Maghrib comes.
TEST(PlaceChangeScenesTest, ThePlaceBetweenTwoBoxesIsTakenOnlyWhenHeWaitsLongerThanTheSettle) {
  for (const double goOn : {3.0, kSettleSeconds + 10}) {
    SCOPED_TRACE(testing::Message() << "going on after " << goOn << " s");
    PanelScene scene(kAlexandria, At(2025, 7, 14, 19, 2, 50));
    TypeOver(scene, PlaceBox::Latitude, kCairo.latitude, 0.3);
    scene.Enter();
    scene.Pass(goOn);
    scene.FocusTo(FocusTaker::PlaceBox);
    TypeOver(scene, PlaceBox::Longitude, kCairo.longitude, 0.3);
    scene.FocusTo(FocusTaker::OtherControl);
    scene.Pass(2 * 60);
    EXPECT_EQ(scene.Place(), kCairo);
    const Alarm betweenMaghrib{AlarmKind::Adhan, kMaghrib, MinuteOf(2025, 7, 14, 19, 3)};
    EXPECT_EQ(Opened(scene), goOn < kSettleSeconds ? std::vector<Alarm>{} : std::vector<Alarm>{betweenMaghrib});
  }
}

}  // namespace
}  // namespace prayer
