// The prayer tab's timed posting: the second announcement rotation and the debate countdown; the recitation
// follow ticking as the feature timers' index 11.
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "support/FakeDelayClock.h"
#include "support/controls/Announcements2FrameControls.h"
#include "support/controls/DebateFrameControls.h"
#include "support/controls/QuranPanelControls.h"

namespace roads {
namespace {

// The fixture's saved-text category with three texts.
constexpr wchar_t kThreeTexts[] = L"إعلانات تجريبية";
// Listed in posting order: the first test compares post i with entry i % 3, so reordering these
// fails it.
const std::vector<std::wstring> kThree = {L"نص تجريبي لإعلان أول في الغرفة.", L"نص تجريبي لإعلان ثان.",
                                          L"نص تجريبي مكرر في فئتين."};

// Strips trailing carriage returns and line feeds in whatever order they stand. Line breaks inside
// the text stay, and empty text comes back empty.
std::wstring Trimmed(std::wstring text) {
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  return text;
}

class TimedPostingRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // The base is given a pointer to this fixture's own member, set before a test body starts the
    // program.
    delayClock = &clock;
  }

  void StartOnPrayerTab() {
    StartInRoom(L"Timed");
    // A failed ASSERT inside StartInRoom ends only that function, so the failure has to be asked
    // for here before the tab is touched.
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[5]);
  }

  // The wrapper is built anew from main() on each call, so call it after the program has started.
  support::Announcements2FrameControls rotation() {
    return support::Announcements2FrameControls(main().announcements2Frame);
  }
  support::DebateFrameControls debate() { return support::DebateFrameControls(main().debateFrame); }

  // Joins the texts just as the boxes show them, without padding, so an expected "01:00:03" also
  // checks that the program writes two digits.
  std::wstring Shown() {
    return debate().DebateHours.Text() + L":" + debate().DebateMinutes.Text() + L":" + debate().DebateSeconds.Text();
  }

  FakeDelayClock clock;
};

TEST_F(TimedPostingRoads, ACategorysTextsArePostedInTurnAtTheSetPause) {
  StartOnPrayerTab();
  Choose(rotation().Announcements2CategoryChooser, kThreeTexts);
  EXPECT_EQ(rotation().Announcement2Ids.Count(), 3);
  TypeOver(rotation().Announcements2Interval, L"60");
  Click(rotation().Announcements2Enabled);
  // Four posts from three texts show the wrap: posts 0, 1 and 2 are the three texts and post 3 is
  // the first one again.
  std::vector<fakeclient::PostRecord> posts = WaitForPosts(4);
  Click(rotation().Announcements2Enabled);
  // More than four may have arrived, but the loop below reads indexes 0 to 3, so fewer must end
  // the test here.
  ASSERT_GE(posts.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Trimmed(posts[i].text), kThree[i % 3]) << i;
}

TEST_F(TimedPostingRoads, APauseOfNothingPostsNothing) {
  StartOnPrayerTab();
  Choose(rotation().Announcements2CategoryChooser, kThreeTexts);
  TypeOver(rotation().Announcements2Interval, L"0");
  Click(rotation().Announcements2Enabled);
  Pump(1000);
  Click(rotation().Announcements2Enabled);
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(TimedPostingRoads, AfterARestartTheStoredPauseWinsOverTheSlidersPreset) {
  // Both values must be stored before Start() so that the program finds them as it launches. They
  // differ (7 and 95), so the checks show that restoring the slider does not overwrite the pause.
  store.Write(settings::kApplicationKey, L"ing", L"Slider3", L"7");
  store.Write(settings::kApplicationKey, L"ing", L"xpSpin5", L"95");
  Start();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(rotation().Announcements2Slider.Value(), 7);
  EXPECT_EQ(rotation().Announcements2Interval.Text(), L"95");
  EXPECT_FALSE(rotation().Announcements2Enabled.Checked());
}

TEST_F(TimedPostingRoads, TheDebateCountdownCountsPausesResumesAndStops) {
  StartOnPrayerTab();
  // The minutes are not typed, yet must show as 00.
  TypeOver(debate().DebateHours, L"1");
  TypeOver(debate().DebateSeconds, L"3");
  EXPECT_EQ(Shown(), L"01:00:03");
  Click(debate().StartDebateButton);
  EXPECT_FALSE(debate().StartDebateButton.Enabled());
  EXPECT_FALSE(debate().DebateSeconds.Enabled());
  // Two steps, from 03 to 01, get at most 120 rounds of 25 ms, about 3 seconds. The loop ends
  // early so that the pause comes before the next step.
  for (int i = 0; i < 120 && debate().DebateSeconds.Text() != L"01"; ++i) Pump(25);
  EXPECT_EQ(Shown(), L"01:00:01");
  Click(debate().PauseDebateButton);
  // Longer than one second, so a countdown still running would have changed the seconds.
  Pump(1300);
  EXPECT_EQ(Shown(), L"01:00:01");
  Click(debate().StartDebateButton);
  // From 01:00:01 two more steps pass 01:00:00 and reach 00:59:59, which checks the borrow through
  // both minutes and hours.
  for (int i = 0; i < 160 && debate().DebateMinutes.Text() != L"59"; ++i) Pump(25);
  EXPECT_EQ(Shown(), L"00:59:59");
  Click(debate().StopDebateButton);
  EXPECT_EQ(Shown(), L"00:00:00");
  EXPECT_TRUE(debate().StartDebateButton.Enabled());
  EXPECT_TRUE(debate().DebateSeconds.Enabled());
}

TEST_F(TimedPostingRoads, WithoutARoomTheCountdownDoesNotStart) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  ShowTab(shell::kFeatureTabs[5]);
  TypeOver(debate().DebateMinutes, L"2");
  Click(debate().StartDebateButton);
  Pump(1300);
  EXPECT_EQ(Shown(), L"00:02:00");
  EXPECT_TRUE(debate().StartDebateButton.Enabled());
}

TEST_F(TimedPostingRoads, TheRecitationFollowMovesOnWhenTheVerseHasEnded) {
  StartInRoom(L"Follow");
  ASSERT_FALSE(HasFatalFailure());
  ShowTab(shell::kFeatureTabs[1]);
  support::QuranPanelControls q(main().quranPanel);
  Choose(q.SuraList, L"الفاتحة");
  ChooseRow(q.VerseList, 0);
  ChooseRow(q.ReciterChooser, 0);
  Click(q.SendFollowedVerse);
  Click(q.RecitationButton);
  ASSERT_TRUE(main().featureTimers.RecitationFollowTimer().Enabled());
  // The fake player reports the end of the verse, and the follow must then move the list from row
  // 0 to row 1.
  recitationPlayer->SetState(media::PlayState::Stopped);
  for (int i = 0; i < 100 && q.VerseList.SelectedIndex() == 0; ++i) Pump(20);
  EXPECT_EQ(q.VerseList.SelectedIndex(), 1);
  std::vector<fakeclient::PostRecord> posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  // The post must hold the text of the new row, not of the verse the follow began with.
  EXPECT_NE(posts[0].text.find(q.VerseList.Item(1)), std::wstring::npos);
  Click(q.RecitationButton);
  EXPECT_FALSE(main().featureTimers.RecitationFollowTimer().Enabled());
}

}  // namespace
}  // namespace roads
