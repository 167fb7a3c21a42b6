#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TimedPostsFixture.h"
#include "hadith/HadithTexts.h"
#include "hadith/posts/CommentaryExcerpt.h"
#include "hadith/posts/HadithSeries.h"
#include "hadith/posts/TimedPostTexts.h"

using namespace hadith;

namespace {

const std::wstring kChapter = L"باب أمور الإيمان";

// Builds text of an exact length by cycling through 20 successive characters from first: index 20
// repeats index 0. Another first letter gives a text that differs at every position, so two
// hadiths cannot be mistaken for each other.
std::wstring Hadith(std::size_t letters, wchar_t first = L'ا') {
  std::wstring text;
  for (std::size_t i = 0; i < letters; ++i) text += static_cast<wchar_t>(first + i % 20);
  return text;
}

// The two overloads reduce recorded and expected posts to the same type, so whole series compare
// in one check.
std::vector<std::wstring> Texts(const std::vector<fakeclient::PostRecord>& records) {
  std::vector<std::wstring> texts;
  for (const auto& record : records) texts.push_back(record.text);
  return texts;
}

std::vector<std::wstring> Texts(const std::vector<TimedPost>& expected) {
  std::vector<std::wstring> texts;
  for (const auto& post : expected) texts.push_back(post.text);
  return texts;
}

TEST_F(TimedPostsTest, ALongHadithWithTakhrijGivesSevenColouredPostsTwoSecondsApart) {
  OpenAttachedRoom(L"Hadith");
  view.Show(Hadith(1000), L"صحيح البخاري", kChapter, L"52");
  const std::vector<TimedPost> expected = HadithSeries(view.Reader().hadith());
  ArmHadithSending();
  PumpWhile(timers.HadithPostTimer());

  std::vector<fakeclient::PostRecord> room = client.Posts();
  // Also guards the indexing below, which would run past the end if posts were missing.
  ASSERT_EQ(Texts(room), Texts(expected));
  // Parentheses make this seven waits of 2.0; braces would make a list of the two numbers 7 and 2.
  EXPECT_EQ(clock.waits, std::vector<double>(7, 2.0));
  EXPECT_EQ(view.HadithSendButton.Text(), hadith::kHadithSendCaption);
  EXPECT_FALSE(timers.HadithPostTimer().Enabled());

  EXPECT_EQ(ColourAt(room[0], 0), kBlue);   // "[الحديث]"
  // The caption has 8 characters, so position 9 lies past it; the 12 of the continuation caption
  // lie likewise before position 20.
  EXPECT_EQ(ColourAt(room[0], 9), kBlack);  // the hadith
  EXPECT_EQ(ColourAt(room[1], 0), kBlue);   // "[تتمةالحديث]"
  EXPECT_EQ(ColourAt(room[1], 20), kBlack);
  EXPECT_EQ(ColourAt(room[2], 5), kBlue);  // the header
  EXPECT_EQ(ColourAt(room[3], 0), kRed);   // "المصدر"
  EXPECT_EQ(ColourAt(room[3], 9), kBlue);  // the source
  // These places depend on the length of the fields before them, so they are searched and not
  // fixed.
  EXPECT_EQ(ColourAt(room[3], static_cast<int>(room[3].text.find(L"باب"))), kRed);
  const int number = static_cast<int>(room[4].text.find(L"52"));
  EXPECT_EQ(ColourAt(room[4], number), kBlack);
  EXPECT_EQ(ColourAt(room[4], static_cast<int>(room[4].text.find(L"المحقق"))), kRed);
  EXPECT_EQ(ColourAt(room[4], static_cast<int>(room[4].text.find(L"البخاري"))), kBlue);
  EXPECT_EQ(ColourAt(room[5], 0), kRed);  // "الدرجة"
  EXPECT_EQ(ColourAt(room[5], 9), kBlue);
}

TEST_F(TimedPostsTest, AHadithShownDuringTheSeriesChangesNoneOfItsPosts) {
  OpenAttachedRoom(L"Hadith");
  view.Show(Hadith(200), L"صحيح البخاري", kChapter, L"52");
  // Taken before the view changes: the posts must match the hadith shown when the series began.
  const std::vector<TimedPost> expected = HadithSeries(view.Reader().hadith());
  clock.onWait = [this](std::size_t waits) {
    // The change comes during the first wait, while later posts are still to be sent.
    if (waits == 1) view.Show(Hadith(300, L'ب'), L"صحيح مسلم", L"", L"7");
  };
  ArmHadithSending();
  PumpWhile(timers.HadithPostTimer());
  EXPECT_EQ(Texts(client.Posts()), Texts(expected));
}

TEST_F(TimedPostsTest, AnArmingDuringTheSeriesPostsTheNextHadithAfterIt) {
  OpenAttachedRoom(L"Hadith");
  view.PostTakhrij.SetChecked(false);
  view.Show(Hadith(100), L"صحيح البخاري", kChapter, L"52");
  const std::vector<TimedPost> first = HadithSeries(view.Reader().hadith());
  // Filled inside the callback, because the view holds the second hadith from that moment on.
  std::vector<TimedPost> second;
  clock.onWait = [&](std::size_t waits) {
    if (waits != 1) return;
    view.Show(Hadith(150, L'ب'), L"صحيح مسلم", L"", L"7");  // the room's second "#"
    second = HadithSeries(view.Reader().hadith());
    // Arms again while the first series is still running. The request must be kept until that
    // series ends, so the expected list is the first series followed by the second.
    ArmHadithSending();
  };
  ArmHadithSending();
  PumpWhile(timers.HadithPostTimer());
  std::vector<std::wstring> both = Texts(first);
  for (const std::wstring& text : Texts(second)) both.push_back(text);
  EXPECT_EQ(Texts(client.Posts()), both);
  EXPECT_EQ(view.HadithSendButton.Text(), hadith::kHadithSendCaption);
}

TEST_F(TimedPostsTest, ASelectionIsPostedAloneAndAnEmptyViewWaitsArmed) {
  OpenAttachedRoom(L"Hadith");
  view.PostTakhrij.SetChecked(false);
  ArmHadithSending();
  // Gives the armed timer time to tick with an empty view, which must neither post nor disarm it.
  for (int i = 0; i < 15; ++i) PumpAndSleep();
  EXPECT_TRUE(timers.HadithPostTimer().Enabled());  // nothing shown yet: still armed
  EXPECT_TRUE(client.Posts().empty());

  view.Show(Hadith(600), L"صحيح البخاري", kChapter, L"52");
  view.HadithText.SetSelStart(10);
  // Selects 450 of the 600 characters. With the takhrij off, the selection in brackets after the
  // marker is the whole series.
  view.HadithText.SetSelLength(450);
  const std::wstring selection = view.HadithText.SelText();
  PumpWhile(timers.HadithPostTimer());
  EXPECT_EQ(Texts(client.Posts()), std::vector<std::wstring>{kHadithMarker + (L"[" + selection + L"]")});
}

TEST_F(TimedPostsTest, TheCommentaryExcerptGoesBetweenTwoHeadersAndOnlyItsFirst500CharactersAreBlack) {
  OpenAttachedRoom(L"Commentary");
  // The excerpt is 601 characters with its line break. The post drops the break and has 600, so
  // 499 is the last black character, 500 the first blue one and 599 the last of all.
  std::wstring excerpt = Hadith(300) + L"\r" + Hadith(300, L'ب');
  view.CommentaryView.SetText(L"قبل " + excerpt + L" بعد");
  // Skips the three letters and the space that stand before the excerpt.
  view.CommentaryView.SetSelStart(4);
  view.CommentaryView.SetSelLength(static_cast<int>(excerpt.size()));
  timers.CommentaryPostTimer().SetEnabled(true);
  PumpWhile(timers.CommentaryPostTimer());

  std::vector<fakeclient::PostRecord> room = client.Posts();
  const std::wstring header = CommentaryHeaderPost().text;
  ASSERT_EQ(Texts(room), (std::vector<std::wstring>{header, Hadith(300) + Hadith(300, L'ب'), header}));
  EXPECT_EQ(ColourAt(room[0], 0), kBlue);
  EXPECT_EQ(ColourAt(room[1], 0), kBlack);
  EXPECT_EQ(ColourAt(room[1], 499), kBlack);
  EXPECT_EQ(ColourAt(room[1], 500), kBlue);
  EXPECT_EQ(ColourAt(room[1], 599), kBlue);
  EXPECT_EQ(clock.waits, std::vector<double>(3, 2.0));
}

TEST_F(TimedPostsTest, WhileASeriesWaitsTheOtherTimersTickAndPressesDuringItLeaveItOff) {
  // Replaces the posts object that SetUp made with the fake clock.
  MakePosts(tovimo::ui::SteadyDelayClock());  // real time: the series takes its fourteen seconds
  OpenAttachedRoom(L"Hadith");
  view.Show(Hadith(1000), L"صحيح البخاري", kChapter, L"52");
  int rotationTicks = 0, clockTicks = 0, depth = 0, deepest = 0;
  timers.operations[shell::kAnnouncements2Timer] = [&] { ++rotationTicks; };
  timers.operations[shell::kPrayerClockTimer] = [&] { ++clockTicks; };
  // Counts how deep the handler is nested. A tick that entered it again while a series waits would
  // raise deepest to 2.
  timers.operations[shell::kHadithPostTimer] = [&] {
    deepest = std::max(deepest, ++depth);
    posts->PostHadith();
    --depth;
  };
  // The send button pressed three times while the series runs: off, on, off.
  tovimo::ui::Timer presses;
  int pressed = 0;
  presses.onTick = [&] {
    // Of the three presses the second switches on and the others off; the last also stops this
    // timer.
    bool on = ++pressed == 2;
    view.HadithSendButton.SetText(on ? L"ايقاف" : L"ارسال");
    timers.HadithPostTimer().SetEnabled(on);
    if (pressed == 3) presses.SetEnabled(false);
  };
  // One second apart, the presses fall in the early part of the fourteen-second series.
  presses.SetInterval(1000);
  timers.Start();
  ArmHadithSending();
  presses.SetEnabled(true);
  // Waits for the posts and not for the timer, which the presses switch off in mid-series;
  // PumpWhile would return too early. The limit of 1000 rounds ends the loop if posts stay away.
  for (int i = 0; i < 1000 && client.Posts().size() < 7; ++i) PumpAndSleep();
  EXPECT_EQ(pressed, 3);
  EXPECT_EQ(deepest, 1);
  // Ticks of the other timers show that window events keep running while the series waits.
  EXPECT_GE(rotationTicks, 50);
  EXPECT_GE(clockTicks, 50);
  // Switching off does not cut the running series short, and the press that switched on does not
  // add another one.
  EXPECT_EQ(client.Posts().size(), 7u);
  EXPECT_FALSE(timers.HadithPostTimer().Enabled());
  EXPECT_EQ(view.HadithSendButton.Text(), hadith::kHadithSendCaption);
}

}  // namespace
