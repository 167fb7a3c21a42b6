// The place boxes typed key by key while the alarms run: the alarms count with the place once the user has finished
// typing it (Enter, or the focus on another control of the main window), never with a place half typed, whatever
// the pauses, the settings window or the alarm windows in between; the focus stays where he put it, the switch is
// his, only a place is saved, and an alarm that came for one place leaves those of the next place that night.
#include "PrayerFixture.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "prayer/AlarmPlaceRule.h"
#include "prayer/PrayerTexts.h"

namespace prayer {
namespace {

enum class EditEnd { Enter, LeavingTheBox, Pause };

struct TypingCase {
  const char* name;
  EditEnd end;
  friend void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }
};

class PlaceTypingTest : public PrayerFixture {
 protected:
  // The local clock at `second` seconds after midnight of the date, the steady clock running with it.
  void StartAt(int year, int month, int day, double second) {
    date_ = {year, month, day};
    second_ = second;
    runningTime = [this] {
      LocalDateTime time = date_;
      const int whole = static_cast<int>(second_);
      time.hour = whole / 3600;
      time.minute = whole / 60 % 60;
      time.second = whole % 60;
      time.millisecond = static_cast<int>((second_ - whole) * 1000);
      return time;
    };
    Tick();
  }
  // Lets both clocks run on by `seconds`, the alarms' schedule ticking every tenth of a second as its timer does.
  void Pass(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.1) {
      second_ += 0.1;
      delayClock.Advance(0.1);
      alarms->RunAlarmSchedule();
      Dispatch();
    }
  }
  // The clock set on to `second` (a minute of the evening), as after a stretch the tests need not watch.
  void JumpTo(double second) {
    second_ = second;
    Tick();
    Pass(0.1);
  }
  // The user clicks into the box, selects its text and types `text` over it, the keys `gap` seconds apart, the
  // first standing `firstGap`.
  void TypeOver(tovimo::ui::TextBox& box, const std::wstring& text, double firstGap, double gap) {
    box.Focus();
    SendMessageW(box.hwnd(), EM_SETSEL, 0, -1);
    for (size_t i = 0; i < text.size(); ++i) {
      SendMessageW(box.hwnd(), WM_CHAR, text[i], 1);
      Dispatch();
      Pass(i == 0 ? firstGap : gap);
    }
  }
  void End(tovimo::ui::TextBox& box, EditEnd end) {
    if (end == EditEnd::Enter) SendMessageW(box.hwnd(), WM_KEYDOWN, VK_RETURN, 1);
    if (end == EditEnd::LeavingTheBox) controls.PrayerCity.Focus();
    Dispatch();
  }
  static void Dispatch() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  static double At(int hour, int minute, double second = 0) { return hour * 3600 + minute * 60 + second; }
  // The adhans announced; an adhan window of Maghrib or Isha posts the next prayer's time as well when re-armed.
  std::vector<std::wstring> AdhanPosts() {
    std::vector<std::wstring> texts;
    for (const Posted& post : Posts())
      if (post.text.find(kAdhanCaption) != std::wstring::npos) texts.push_back(post.text);
    return texts;
  }
  static std::wstring AdhanPost(int prayer) {
    return kPostStartWithoutCity + std::wstring(kAdhanCaption) + L" " + kAdhanPrayerNames[prayer] +
           kAdhanPostEndWithoutCity;
  }

  LocalDateTime date_;
  double second_ = 0;
};

constexpr int kMaghrib = 3, kIsha = 4;

class EditEndTest : public PlaceTypingTest, public testing::WithParamInterface<TypingCase> {};

// Cairo on 15 July 2025: Isha at 08:28 PM; at the latitude 3, Isha is at 07:22 PM. The user types Cairo's latitude
// over its own at 07:22:42 PM, the "3" standing 0.6 s, and presses Enter, clicks the city box or just stops.
TEST_P(EditEndTest, TheLatitudeRetypedInTheMinuteOfTheHalfTypedPlacesIshaLeavesCairosIsha) {
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 15, At(19, 22, 40));
  Pass(2);
  TypeOver(controls.PrayerLatitude, L"30.0444", 0.6, 0.3);
  End(controls.PrayerLatitude, GetParam().end);
  Pass(3);
  EXPECT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(AdhanPosts().empty());
  JumpTo(At(20, 27, 59.5));
  Pass(3);
  EXPECT_TRUE(alarms->adhanWindow.Loaded());
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kIsha)});
}

INSTANTIATE_TEST_SUITE_P(Ends, EditEndTest,
                         testing::Values(TypingCase{"Enter", EditEnd::Enter},
                                         TypingCase{"LeavingTheBox", EditEnd::LeavingTheBox},
                                         TypingCase{"Pause", EditEnd::Pause}),
                         [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// The user means the latitude 3 this time, and goes back to Cairo's after its Isha: Cairo's still comes.
TEST_F(PlaceTypingTest, AnIshaThatCameForAnotherPlaceLeavesCairosIsha) {
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 15, At(19, 22, 40));
  TypeOver(controls.PrayerLatitude, L"3", 0.1, 0);
  End(controls.PrayerLatitude, EditEnd::Enter);
  // Taken once he has not gone on to another box for the settle, still in Isha's minute.
  Pass(kSettleSeconds + 3);
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kIsha)});
  // Once its window is re-armed.
  Pass(65);
  TypeOver(controls.PrayerLatitude, L"30.0444", 0.3, 0.3);
  End(controls.PrayerLatitude, EditEnd::Enter);
  JumpTo(At(20, 27, 59.5));
  Pass(3);
  EXPECT_EQ(AdhanPosts(), (std::vector<std::wstring>{AdhanPost(kIsha), AdhanPost(kIsha)}));
}

// Cairo on 17 March 2025: Maghrib at 06:05 PM; at the latitude 3 it is at 06:06 PM. The user begins to type Cairo's
// latitude over its own as Maghrib's window opens, hides the main window and takes the focus; back a minute later,
// the user goes on.
TEST_F(PlaceTypingTest, AnAlarmWindowThatOpensWhileTheUserTypesDoesNotEndTheEdit) {
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 3, 17, At(18, 4, 59.2));
  TypeOver(controls.PrayerLatitude, L"3", 1, 0);
  EXPECT_TRUE(alarms->adhanWindow.Loaded());
  // Re-armed at 06:06:03 PM: the main window is back, the focus not put into the box for him. He clicks back in it
  // and types on a second later.
  Pass(63);
  ASSERT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_NE(GetFocus(), controls.PrayerLatitude.hwnd());
  controls.PrayerLatitude.Focus();
  SendMessageW(controls.PrayerLatitude.hwnd(), EM_SETSEL, 1, 1);
  for (wchar_t key : std::wstring(L"0.0444")) {
    SendMessageW(controls.PrayerLatitude.hwnd(), WM_CHAR, key, 1);
    Pass(0.3);
  }
  End(controls.PrayerLatitude, EditEnd::LeavingTheBox);
  Pass(61);
  EXPECT_EQ(controls.PrayerLatitude.Text(), kCairo.latitude);
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kMaghrib)});
}

// Kiritimati on 28 April 2025: at the zone 1, Fajr is at 04:04 PM and its early warning at 03:59 PM. The user types
// "1" over the zone on the way to "14" and clicks the settings button; the window stays open over 03:59 PM and is
// left without a city. The focus is not put back into the zone box: he clicks back in it and types the "4".
const PlaceTexts kKiritimati{L"1.87", L"-157.4", L"14"};

TEST_F(PlaceTypingTest, TheSettingsButtonClickedWhileTheUserTypesTakesNoHalfTypedZone) {
  Place(kKiritimati);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 4, 28, At(15, 58, 50));
  TypeOver(controls.PrayerTimeZone, L"1", 0.5, 0);
  bool alertWhileOpen = true;
  LookAfter(200, [this, &alertWhileOpen] {
    Pass(15);
    alertWhileOpen = alarms->alertWindow.Loaded() || alarms->adhanWindow.Loaded();
    SendMessageW(alarms->alarmSettingsWindow.Controls()->ExitButton.hwnd(), BM_CLICK, 0, 0);
  });
  // The user's click: the button takes the focus, then its window is shown.
  SendMessageW(controls.PrayerSettingsButton.hwnd(), BM_CLICK, 0, 0);
  EXPECT_FALSE(alertWhileOpen);
  EXPECT_NE(GetFocus(), controls.PrayerTimeZone.hwnd());
  controls.PrayerTimeZone.Focus();
  SendMessageW(controls.PrayerTimeZone.hwnd(), EM_SETSEL, 1, 1);
  SendMessageW(controls.PrayerTimeZone.hwnd(), WM_CHAR, L'4', 1);
  End(controls.PrayerTimeZone, EditEnd::Enter);
  Pass(kSettleSeconds + 1);
  EXPECT_EQ(controls.PrayerTimeZone.Text(), L"14");
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_TRUE(Posts().empty());
}

// Cairo on 15 July 2025, at 07:22:40 PM: the latitude 3 would sound Isha at 07:22 PM. The focus going to another
// place box, out of the program or to the main window itself (his coming back) ends no edit; another control of the
// main window taking it ends the edit, wherever it came from.
TEST_F(PlaceTypingTest, OnlyTheFocusOnAnotherControlOfTheMainWindowEndsTheEdit) {
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 15, At(19, 22, 40));
  TypeOver(controls.PrayerLatitude, L"3", 0.5, 0);
  controls.PrayerLongitude.Focus();
  SetFocus(nullptr);
  SetFocus(main.hwnd());
  Pass(3);
  EXPECT_TRUE(AdhanPosts().empty());
  controls.PrayerCity.Focus();
  Pass(3);
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kIsha)});
}

// The close writes the place to save into the boxes, so the settings store keeps only a place: the place before
// over an edit under way or a finished edit that is no place (which he is told of beside the boxes as it ends), the
// boxes of a finished place as they are.
TEST_F(PlaceTypingTest, TheCloseSavesOnlyAPlace) {
  const struct {
    const wchar_t* typed;
    std::optional<EditEnd> end;
    const wchar_t* saved;
    bool told;
  } cases[] = {
      {L"3", std::nullopt, L"30.0444", false},
      {L"31.2001abc", EditEnd::Enter, L"30.0444", true},
      {L"31.2001abc", EditEnd::LeavingTheBox, L"30.0444", true},
      {L"21.4225", EditEnd::Enter, L"21.4225", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed);
    Place(kCairo);
    StartAt(2025, 7, 15, At(12, 0));
    TypeOver(controls.PrayerLatitude, c.typed, 0.5, 0.1);
    if (c.end) End(controls.PrayerLatitude, *c.end);
    EXPECT_EQ(controls.PlaceNotice.Text(), c.told ? kNoPlaceNotice : L"");
    alarms->WritePlaceToSave();
    EXPECT_EQ(controls.PrayerLatitude.Text(), c.saved);
    // Its own start: the place is written, and the next case types over it.
    controls.PrayerCity.Focus();
  }
}

class SwitchTest : public PlaceTypingTest, public testing::WithParamInterface<bool> {};

// 14 July 2025: Cairo's Maghrib at 06:58 PM, Alexandria's at 07:06 PM. The user has typed Alexandria's place over
// Cairo's from 07:05:20 PM and gone to another program; he switches the alarms off from 07:05:50 PM to 07:07:05 PM
// (or leaves them on), clicks back in the longitude box and presses Enter at 07:07:15 PM. Alexandria's Maghrib comes
// late only when the alarms were on in its minute.
TEST_P(SwitchTest, TheSwitchOffKeepsTheMinutesLookedAtAgainSilent) {
  const bool switchedOff = GetParam();
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 14, At(19, 5, 20));
  TypeOver(controls.PrayerLatitude, L"31.2001", 0.2, 0.2);
  TypeOver(controls.PrayerLongitude, L"29.9187", 0.2, 0.2);
  SetFocus(nullptr);
  Pass(At(19, 5, 50) - second_);
  if (switchedOff) controls.PrayerAlertEnabled.SetValue(0);
  Pass(75);
  controls.PrayerAlertEnabled.SetValue(1);
  Pass(At(19, 7, 15) - second_);
  controls.PrayerLongitude.Focus();
  End(controls.PrayerLongitude, EditEnd::Enter);
  Pass(kSettleSeconds + 3);
  EXPECT_EQ(AdhanPosts(), switchedOff ? std::vector<std::wstring>{} : std::vector<std::wstring>{AdhanPost(kMaghrib)});
}

INSTANTIATE_TEST_SUITE_P(Switch, SwitchTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "OffAcrossTheMinute" : "OnThroughout");
                         });

// Cairo on 14 July 2025: the user has typed Alexandria's latitude over Cairo's and gone to another program (a window
// of this thread stands for it) when Cairo's Isha (08:29 PM) opens its window and hides the main window. When that
// window closes, the main window comes back behind his program, the focus not put into the latitude box: his keys
// stay out of it, and the close saves Cairo's place, his edit never finished.
TEST_F(PlaceTypingTest, AnAlarmWindowClosingLeavesTheFocusWhereTheUserHasIt) {
  tovimo::ui::Form other;
  ASSERT_TRUE(other.Create({.caption = L"another program", .bounds = {600, 0, 300, 200}, .visible = true}));
  tovimo::ui::TextBox otherBox;
  ASSERT_TRUE(otherBox.Create({other.hwnd(), {10, 10, 200, 26}}));
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 14, At(20, 28, 50));
  TypeOver(controls.PrayerLatitude, L"31.2001", 0.2, 0.2);
  SetForegroundWindow(other.hwnd());
  otherBox.Focus();
  Pass(10);
  ASSERT_TRUE(alarms->adhanWindow.Loaded());
  Pass(65);
  ASSERT_FALSE(alarms->adhanWindow.Loaded());
  EXPECT_TRUE(IsWindowVisible(main.hwnd()));
  EXPECT_NE(GetForegroundWindow(), main.hwnd());
  EXPECT_EQ(GetAncestor(GetFocus(), GA_ROOT), other.hwnd());
  for (wchar_t key : std::wstring(L"abc")) SendMessageW(GetFocus(), WM_CHAR, key, 1);
  Dispatch();
  EXPECT_EQ(controls.PrayerLatitude.Text(), L"31.2001");
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kIsha)});
  alarms->WritePlaceToSave();
  EXPECT_EQ(controls.PrayerLatitude.Text(), kCairo.latitude);
}

// Alexandria's place on 14 July 2025, and Cairo chosen in the settings window, open from 06:57:40 PM to 06:59:10 PM
// across Cairo's Maghrib (06:58 PM): its adhan is announced once as the window closes, late within the catch-up.
TEST_F(PlaceTypingTest, ACityChosenAcrossItsAlarmsMinuteBringsItOnce) {
  Place({L"31.2001", L"29.9187", L"2"});
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 14, At(18, 57, 40));
  LookAfter(200, [this] {
    PrayerAlarmSettingsWindow::Window& w = *alarms->alarmSettingsWindow.Controls();
    Pass(45);
    for (int i = 0; i < w.CountryChooser.Count(); ++i)
      if (w.CountryChooser.Item(i) == L"مصر") w.CountryChooser.SetSelectedIndex(i);
    for (int i = 0; i < w.CityChooser.Count(); ++i)
      if (w.CityChooser.Item(i) == L"القاهرة") w.CityChooser.SetSelectedIndex(i);
    Pass(45);
    SendMessageW(w.ExitButton.hwnd(), BM_CLICK, 0, 0);
  });
  SendMessageW(controls.PrayerSettingsButton.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(controls.PrayerLatitude.Text(), kCairo.latitude);
  Pass(3);
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kMaghrib)});
  Pass(10 * 60);
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kMaghrib)});
}

}  // namespace
}  // namespace prayer
