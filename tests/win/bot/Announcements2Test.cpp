// The second announcement rotation on the fixture database's saved texts, posting to the stand-in on a fast clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/Announcements2Frame.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/Sql.h"
#include "shell/Timer3.h"
#include "support/FakeDelayClock.h"
#include "support/FixtureDatabase.h"
#include "support/StandInFixture.h"
#include "ui/Form.h"

namespace {

// The fixture's saved-text categories: three texts, two texts, none.
constexpr wchar_t kThreeTexts[] = L"إعلانات تجريبية";
constexpr wchar_t kTwoTexts[] = L"تذكير تجريبي";
constexpr wchar_t kNoTexts[] = L"فئة تجريبية فارغة";
const std::vector<std::wstring> kThree = {L"نص تجريبي لإعلان أول في الغرفة.", L"نص تجريبي لإعلان ثان.",
                                          L"نص تجريبي مكرر في فئتين."};

std::wstring Trimmed(std::wstring text) {
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  return text;
}

class Announcements2Test : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    if (HasFatalFailure()) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fixture_.emplace(std::string("announcements2-") + test->name());
    ASSERT_TRUE(fixture_->Copied()) << support::FixtureDatabasePath()
                                    << " is missing: run scripts/make-database --fixture";
    ASSERT_TRUE(connection.Open(fixture_->Database().wstring(), L""));
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 700, 400}, .rightToLeft = true}));
    HWND p = main.hwnd();
    ASSERT_TRUE(slider.Create({p, {10, 10, 200, 30}, 1, 10, 1}));
    ASSERT_TRUE(interval.Create({p, {220, 10, 60, 24}, L"80"}));
    frame = std::make_unique<bot::Announcements2Frame>(bot::Announcements2Context{
        .room = state,
        .roomChooserText = [this] { return state.RoomTitle; },
        .connection = connection,
        .recordset = shared,
        .slider = slider,
        .interval = interval,
        .delayClock = clock,
    });
    ASSERT_TRUE(frame->Create(p, {10, 50}));
    for (const wchar_t* name : {kThreeTexts, kTwoTexts, kNoTexts, L"فئة'ب"})
      frame->Announcements2CategoryChooser.AddItem(name);
    timers.operations[shell::kAnnouncements2Timer] = [this] { frame->RotateAnnouncements2(); };
  }

  void TearDown() override {
    frame.reset();
    shared.Close();
    connection_.reset();
    fixture_.reset();
  }

  std::vector<std::wstring> PostedTexts() {
    std::vector<std::wstring> texts;
    for (const auto& post : client.Posts()) texts.push_back(Trimmed(post.text));
    return texts;
  }

  // Runs window events until the room has count posts, or for about ten seconds.
  std::vector<std::wstring> WaitForPosts(std::size_t count) {
    for (int i = 0; i < 500 && client.Posts().size() < count; ++i) PumpAndSleep();
    return PostedTexts();
  }

  FakeDelayClock clock;
  std::optional<support::FixtureFolder> fixture_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
  db::Connection& connection = *connection_;
  db::Recordset shared;
  tovimo::ui::Form main;
  tovimo::ui::Slider slider;
  tovimo::ui::TextBox interval;
  std::unique_ptr<bot::Announcements2Frame> frame;
  shell::Timer3 timers;
};

TEST_F(Announcements2Test, ACategorysTextsArePostedInTurnAMinuteApart) {
  OpenAttachedRoom(L"Announcements");
  frame->Announcements2CategoryChooser.SetText(kThreeTexts);
  EXPECT_EQ(frame->Announcement2Ids.Count(), 3);
  interval.SetText(L"60");
  frame->Announcements2Enabled.SetChecked(true);
  timers.Start();
  std::vector<std::wstring> posted = WaitForPosts(4);
  timers.Announcements2Timer().SetEnabled(false);
  ASSERT_GE(posted.size(), 4u);
  EXPECT_EQ(std::vector<std::wstring>(posted.begin(), posted.begin() + 4),
            (std::vector<std::wstring>{kThree[0], kThree[1], kThree[2], kThree[0]}));
  // Each post is followed by its minute (the test clock moves a second at a time).
  double paused = 0;
  for (double wait : clock.waits) paused += wait;
  EXPECT_GE(paused, 60.0 * 4);
  EXPECT_LE(paused, 61.0 * posted.size());
}

TEST_F(Announcements2Test, ACategoryOfOneTextPostsItAtEveryPause) {
  ASSERT_TRUE(connection.Execute(db::Query(L"insert into TB5 (Namedd, Data, DataRec) values ('17', ?, ?)",
                                           L"{\\rtf1\\ansi one text\\par}", L"one text")));
  OpenAttachedRoom(L"Announcements");
  frame->Announcements2CategoryChooser.SetText(kNoTexts);
  interval.SetText(L"60");
  frame->Announcements2Enabled.SetChecked(true);
  timers.Start();
  std::vector<std::wstring> posted = WaitForPosts(3);
  timers.Announcements2Timer().SetEnabled(false);
  ASSERT_GE(posted.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(posted[i], L"one text") << i;
}

TEST_F(Announcements2Test, APauseUnderASecondOrAnEmptyListPostsNothing) {
  OpenAttachedRoom(L"Announcements");
  frame->Announcements2Enabled.SetChecked(true);
  timers.Start();
  interval.SetText(L"60");
  for (int i = 0; i < 10; ++i) PumpAndSleep();  // no category chosen: nothing to post
  frame->Announcements2CategoryChooser.SetText(kThreeTexts);
  for (const wchar_t* pause : {L"0", L"", L"abc", L"0.5"}) {
    interval.SetText(pause);
    for (int i = 0; i < 10; ++i) PumpAndSleep();
  }
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_TRUE(clock.waits.empty());
}

TEST_F(Announcements2Test, ChoosingACategoryListsItsIdsAndEmptiesTheText) {
  frame->Announcements2CategoryChooser.SetText(kThreeTexts);
  frame->Announcement2Ids.SetSelectedIndex(1);  // a row clicked: its text shows
  EXPECT_EQ(Trimmed(frame->Announcement2Text.Text()), kThree[1]);
  frame->Announcements2CategoryChooser.SetText(kTwoTexts);
  EXPECT_EQ(frame->Announcement2Ids.Count(), 2);
  EXPECT_EQ(frame->Announcement2Ids.SelectedIndex(), -1);
  EXPECT_EQ(frame->Announcement2Text.Text(), L"");
  // A name with an apostrophe is only a name: no category, nothing listed, nothing broken.
  frame->Announcements2CategoryChooser.SetText(L"فئة'ب");
  EXPECT_EQ(frame->Announcement2Ids.Count(), 0);
  frame->Announcements2CategoryChooser.SetText(kTwoTexts);
  EXPECT_EQ(frame->Announcement2Ids.Count(), 2);
}

TEST_F(Announcements2Test, TheSliderSetsItsPresetAndTypedPausesStay) {
  interval.SetText(L"600");
  EXPECT_EQ(interval.Text(), L"600");
  slider.SetValue(7);
  EXPECT_EQ(interval.Text(), L"430");
  slider.SetValue(10);
  EXPECT_EQ(interval.Text(), L"600");
}

}  // namespace
