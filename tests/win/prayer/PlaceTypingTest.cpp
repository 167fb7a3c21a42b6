// The place boxes typed key by key while the alarms run: the alarms count with the place once the user has finished
// typing it (Enter, or the focus on another control of the main window), never with a place half typed, whatever
// the pauses, the settings window or the alarm windows in between, and an alarm that came for one place leaves
// those of the next place that night.
#include "PrayerFixture.h"

#include <ostream>
#include <string>
#include <vector>

#include "prayer/AlarmPlace.h"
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
  Pass(3);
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
  // Re-armed at 06:06:03 PM; the user types on a second later.
  Pass(63);
  ASSERT_FALSE(alarms->adhanWindow.Loaded());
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
// left without a city: the focus is back in the zone box and he types the "4".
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
  EXPECT_EQ(GetFocus(), controls.PrayerTimeZone.hwnd());
  SendMessageW(controls.PrayerTimeZone.hwnd(), WM_CHAR, L'4', 1);
  End(controls.PrayerTimeZone, EditEnd::Enter);
  Pass(10);
  EXPECT_EQ(controls.PrayerTimeZone.Text(), L"14");
  EXPECT_FALSE(alarms->alertWindow.Loaded());
  EXPECT_TRUE(Posts().empty());
}

// Cairo on 15 July 2025, at 07:22:40 PM: the latitude 3 would sound Isha at 07:22 PM. The focus going to another
// place box or out of the program ends no edit; going to another control of the main window does.
TEST_F(PlaceTypingTest, OnlyTheFocusOnAnotherControlOfTheMainWindowEndsTheEdit) {
  Place(kCairo);
  controls.PrayerAlertEnabled.SetValue(1);
  StartAt(2025, 7, 15, At(19, 22, 40));
  TypeOver(controls.PrayerLatitude, L"3", 0.5, 0);
  controls.PrayerLongitude.Focus();
  SetFocus(nullptr);
  Pass(3);
  EXPECT_TRUE(AdhanPosts().empty());
  controls.PrayerLatitude.Focus();
  controls.PrayerCity.Focus();
  Pass(3);
  EXPECT_EQ(AdhanPosts(), std::vector<std::wstring>{AdhanPost(kIsha)});
}

// The close puts the place last finished back over boxes left half typed, so it is the one saved; boxes finished
// are left as they are.
TEST_F(PlaceTypingTest, TheCloseSavesTheLastFinishedPlaceOverAHalfTypedOne) {
  Place(kCairo);
  StartAt(2025, 7, 15, At(12, 0));
  TypeOver(controls.PrayerLatitude, L"3", 0.5, 0);
  alarms->DropUnfinishedPlace();
  EXPECT_EQ(controls.PrayerLatitude.Text(), kCairo.latitude);
  TypeOver(controls.PrayerLatitude, L"21.4225", 0.5, 0.1);
  End(controls.PrayerLatitude, EditEnd::Enter);
  alarms->DropUnfinishedPlace();
  EXPECT_EQ(controls.PrayerLatitude.Text(), L"21.4225");
}

}  // namespace
}  // namespace prayer
