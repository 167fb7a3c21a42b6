// The second announcement rotation on the prayer page, connected as the main window connects it, on the fixture
// database's saved texts, posting to the stand-in on a fast clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bot/Announcements2Frame.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "prayer/PrayerPanel.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FakeDelayClock.h"
#include "support/FixtureStandInTest.h"
#include "support/controls/Announcements2FrameControls.h"

namespace {

// The fixture's saved-text categories: three texts, two texts, none.
constexpr wchar_t kThreeTexts[] = L"إعلانات تجريبية";
// The two-text and the empty category are the other sizes the tests need: the first shows that a
// change of category replaces the list, the second gives a list to which a test can add a single
// text of its own.
constexpr wchar_t kTwoTexts[] = L"تذكير تجريبي";
constexpr wchar_t kNoTexts[] = L"فئة تجريبية فارغة";
// The order matters: it is the order in which the rotation is expected to post, and after the last
// text it starts again with the first.
const std::vector<std::wstring> kThree = {L"نص تجريبي لإعلان أول في الغرفة.", L"نص تجريبي لإعلان ثان.",
                                          L"نص تجريبي مكرر في فئتين."};

// Takes only line breaks at the end, so "ab\r\n" becomes "ab" while breaks inside a text stay and
// still count in a comparison.
std::wstring Trimmed(std::wstring text) {
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  return text;
}

// Made before the fixture's window, which measures the rotation's waits with it.
struct RotationClock {
  // The clock sits in a base class because bases are built before members. As a member of the test
  // it would not exist yet when the fixture's constructor is handed it.
  FakeDelayClock clock;
};

// RotationClock must stay first in this list: bases are built from left to right and destroyed in
// reverse, so the clock is there before the fixture takes it and outlives the fixture.
class Announcements2Test : protected RotationClock, public FixtureStandInTest {
 protected:
  Announcements2Test() : FixtureStandInTest("announcements2-", clock) {}

  void SetUp() override {
    FixtureStandInTest::SetUp();
    // A failed ASSERT in the base's SetUp returns from that function only, so this one has to look
    // for the failure itself before it uses the window.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 900, 400}, false));
    // The frame is made before the page because the page's Create is given a callback that calls
    // CreatePace on it.
    frame = std::make_unique<bot::Announcements2Frame>(shell::Announcements2ContextOf(window.parts));
    ASSERT_TRUE(prayerPanel.Create(window.main.hwnd(), {0, 0, 880, 380}, [this](HWND page) {
      frame->CreatePace(page, prayer::PrayerPanel::kAnnouncements2ControlsAt);
    }));
    // These are plain pointers to objects the test owns; TearDown takes them out again before the
    // frame goes.
    window.parts.features.prayer = &prayerPanel;
    window.parts.features.timers = &timers;
    window.parts.features.announcements2 = frame.get();
    ASSERT_TRUE(frame->Create(prayerPanel.form().hwnd(), prayer::PrayerPanel::kAnnouncements2ControlsAt));
    for (const wchar_t* name : {kThreeTexts, kTwoTexts, kNoTexts, L"فئة'ب"})
      controls().Announcements2CategoryChooser.AddItem(name);
    // Each tick of this timer runs one call of the rotation. The timers rest until a test calls
    // Start, so the tests that leave it out see no rotation.
    timers.operations[shell::kAnnouncements2Timer] = [this] { frame->RotateAnnouncements2(); };
  }

  void TearDown() override {
    // The pointers go first, so that nothing reaches a destroyed frame through the window's parts.
    window.parts.features = {};
    frame.reset();
  }

  support::Announcements2FrameControls controls() { return support::Announcements2FrameControls(*frame); }

  std::vector<std::wstring> PostedTexts() {
    std::vector<std::wstring> texts;
    for (const auto& post : client.Posts()) texts.push_back(Trimmed(post.text));
    return texts;
  }

  // Runs window events until the room has count posts, or for about ten seconds.
  std::vector<std::wstring> WaitForPosts(std::size_t count) {
    // The wait ends in silence when time runs out, and more posts than asked for may have come.
    // Callers therefore check the size before they index the result.
    for (int i = 0; i < 500 && client.Posts().size() < count; ++i) PumpAndSleep();
    return PostedTexts();
  }

  db::Connection& connection = window.database.connection();
  prayer::PrayerPanel prayerPanel;
  std::unique_ptr<bot::Announcements2Frame> frame;
  shell::FeatureTimers timers;
};

TEST_F(Announcements2Test, ACategorysTextsArePostedInTurnAMinuteApart) {
  OpenAttachedRoom(L"Announcements");
  controls().Announcements2CategoryChooser.SetText(kThreeTexts);
  EXPECT_EQ(controls().Announcement2Ids.Count(), 3);
  controls().Announcements2Interval.SetText(L"60");
  controls().Announcements2Enabled.SetChecked(true);
  timers.Start();
  std::vector<std::wstring> posted = WaitForPosts(4);
  timers.Announcements2Timer().SetEnabled(false);
  // An ASSERT and not an EXPECT, since the next line reads four elements.
  ASSERT_GE(posted.size(), 4u);
  EXPECT_EQ(std::vector<std::wstring>(posted.begin(), posted.begin() + 4),
            (std::vector<std::wstring>{kThree[0], kThree[1], kThree[2], kThree[0]}));
  // Each post is followed by its minute (the test clock moves a second at a time).
  double paused = 0;
  // The waits are added up because one pause is made of many short ones.
  for (double wait : clock.waits) paused += wait;
  // The pause after the fourth post counts too: four posts need at least 240 seconds, and with
  // exactly four the upper bound is 244.
  EXPECT_GE(paused, 60.0 * 4);
  EXPECT_LE(paused, 61.0 * posted.size());
}

TEST_F(Announcements2Test, ACategoryOfOneTextPostsItAtEveryPause) {
  // The row has to be there before the category is chosen, because choosing is what lists the
  // texts. The text is stored twice, as RTF in Data and plain in DataRec.
  ASSERT_TRUE(connection.Execute(db::Query(L"insert into TB5 (Namedd, Data, DataRec) values ('17', ?, ?)",
                                           L"{\\rtf1\\ansi one text\\par}", L"one text")));
  OpenAttachedRoom(L"Announcements");
  controls().Announcements2CategoryChooser.SetText(kNoTexts);
  controls().Announcements2Interval.SetText(L"60");
  controls().Announcements2Enabled.SetChecked(true);
  timers.Start();
  std::vector<std::wstring> posted = WaitForPosts(3);
  timers.Announcements2Timer().SetEnabled(false);
  ASSERT_GE(posted.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(posted[i], L"one text") << i;
}

TEST_F(Announcements2Test, APauseUnderASecondOrAnEmptyListPostsNothing) {
  OpenAttachedRoom(L"Announcements");
  controls().Announcements2Enabled.SetChecked(true);
  timers.Start();
  // The pause is valid here, so the empty list alone has to hold the rotation back.
  controls().Announcements2Interval.SetText(L"60");
  for (int i = 0; i < 10; ++i) PumpAndSleep();  // no category chosen: nothing to post
  controls().Announcements2CategoryChooser.SetText(kThreeTexts);
  // Now the list has three texts and only the pause is wrong: zero, empty, not a number, and a
  // fraction below one second.
  for (const wchar_t* pause : {L"0", L"", L"abc", L"0.5"}) {
    controls().Announcements2Interval.SetText(pause);
    for (int i = 0; i < 10; ++i) PumpAndSleep();
  }
  EXPECT_TRUE(client.Posts().empty());
  // No wait was begun either, so a refused pass ends before its pause and not just before its
  // post.
  EXPECT_TRUE(clock.waits.empty());
}

TEST_F(Announcements2Test, ChoosingACategoryListsItsIdsAndEmptiesTheText) {
  controls().Announcements2CategoryChooser.SetText(kThreeTexts);
  // A text must be showing before the category changes, or the check for an empty box below would
  // prove nothing.
  controls().Announcement2Ids.SetSelectedIndex(1);  // a row clicked: its text shows
  EXPECT_EQ(Trimmed(controls().Announcement2Text.Text()), kThree[1]);
  controls().Announcements2CategoryChooser.SetText(kTwoTexts);
  EXPECT_EQ(controls().Announcement2Ids.Count(), 2);
  EXPECT_EQ(controls().Announcement2Ids.SelectedIndex(), -1);
  EXPECT_EQ(controls().Announcement2Text.Text(), L"");
  // A name with an apostrophe is only a name: no category, nothing listed, nothing broken.
  controls().Announcements2CategoryChooser.SetText(L"فئة'ب");
  EXPECT_EQ(controls().Announcement2Ids.Count(), 0);
  // A valid category afterwards shows that the lookup still works after the odd name.
  controls().Announcements2CategoryChooser.SetText(kTwoTexts);
  EXPECT_EQ(controls().Announcement2Ids.Count(), 2);
}

TEST_F(Announcements2Test, TheSliderSetsItsPresetAndTypedPausesStay) {
  controls().Announcements2Interval.SetText(L"600");
  EXPECT_EQ(controls().Announcements2Interval.Text(), L"600");
  // Moving the slider replaces the typed 600 with the preset of position 7.
  controls().Announcements2Slider.SetValue(7);
  EXPECT_EQ(controls().Announcements2Interval.Text(), L"430");
  controls().Announcements2Slider.SetValue(10);
  EXPECT_EQ(controls().Announcements2Interval.Text(), L"600");
}

}  // namespace
