// The hadith search's roads: the four modes from the word box, a result opened from the list, the list's and
// the commentary's buttons, the sending buttons, and the delegate's "#word" in the room.
#include <windows.h>
#include <commctrl.h>


#include "RoadFixture.h"
#include "hadith/HadithTexts.h"
#include "shell/ShellTexts.h"
#include "support/FakeDelayClock.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"

namespace roads {
namespace {

// The tests search from the word box, open a hit by selecting its row, and read the hadith in the
// collections panel, which the search panel fills. Sending goes further: a button or a delegate's
// line arms a timer, and the timed posts arrive in the fake client's room, where the tests count
// them. The bot and the timers work only while messages are pumped, so tests that expect posts
// wait for a condition, and tests that expect none pump for a fixed time.
constexpr wchar_t kDelegate[] = L"Deputy";

class HadithSearchRoads : public RoadTest {
 protected:
  // The delay clock is set before the room starts, so no delay of the run is measured with another
  // clock. The room name returned here is what the client calls below need.
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    delayClock = &clock;
    room = StartInRoom(L"Hadith");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[2]);
  }
  support::HadithSearchPanelControls search() { return support::HadithSearchPanelControls(main().hadithSearchPanel); }
  support::HadithCollectionsPanelControls view() {
    return support::HadithCollectionsPanelControls(main().hadithCollectionsPanel);
  }

  void Search(const wchar_t* mode, const std::wstring& word) {
    Choose(search().HadithSearchMode, mode);
    TypeOver(search().HadithSearchWord, word);
    Click(search().HadithSearchButton);
  }
  // The person clicks a row of the result list: it becomes the selected one, with the list's notification.
  void ClickResult(int row) {
    LVITEMW state{};
    // The mask names the bits to change; a bit set in the state but missing from the mask would be
    // ignored.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(search().HadithResults.hwnd(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
  }
  // Caption and timer must agree, so a false result does not tell which of them is off. Tests that
  // need both off check each one by itself.
  bool Armed() {
    return search().HadithSendButton.Text() == hadith::kStopSendingCaption &&
           main().featureTimers.HadithPostTimer().Enabled();
  }
  // The delegate is named on the bot's page, then writes in the room; the bot reads it on its next ticks.
  void DelegateSays(const std::wstring& message) {
    // The name typed here must equal the sender before the colon, or the line counts as a
    // stranger's.
    TypeOver(support::BotPanelControls(main().botPanel).DelegateNick, kDelegate);
    client.AddLine(room, std::wstring(kDelegate) + L": " + message);
  }

  // The room window goes away, the room stays chosen: an armed post is made into no window.
  void CloseRoomWindow() { client.CloseRoom(room); }

  // The posts the room has received so far that hold this text.
  std::size_t PostsHolding(const std::wstring& text) {
    std::size_t count = 0;
    // Adds 1 for a post that holds the text, however often the text occurs in it.
    for (const auto& post : client.Posts()) count += post.text.find(text) != std::wstring::npos;
    return count;
  }

  // Two seconds between posts pass in half a second, so the bot reads the room while a series runs.
  FakeDelayClock clock{4};
  std::wstring room;
};

TEST_F(HadithSearchRoads, TheGradedModeListsHitsAndARowOpensWithItsCaptions) {
  auto s = search();
  EXPECT_EQ(s.HadithSearchMode.Text(), hadith::kGradedBooksTitle);
  EXPECT_FALSE(s.HadithResults.Visible());
  Search(hadith::kGradedBooksTitle, L"الحديث 4 من");
  EXPECT_TRUE(s.HadithResults.Visible());
  EXPECT_TRUE(s.HadithBackButton.Visible());
  EXPECT_TRUE(s.HadithResultsSizeButton.Visible());
  ASSERT_EQ(s.HadithResults.RowCount(), 12);
  EXPECT_EQ(s.HadithResults.Cell(0, 1), hadith::kGradedSearchTitles[0]);
  // Listing the hits selects none of them, so the click below is a real change of selection and
  // opens its hadith.
  EXPECT_EQ(s.HadithResults.SelectedIndex(), -1);

  ClickResult(3);
  auto v = view();
  EXPECT_NE(v.HadithText.Text().find(L"الحديث 4 من سنن ابن ماجه"), std::wstring::npos);
  EXPECT_EQ(v.HadithSource.Text(), hadith::kGradedSearchTitles[3]);
  // The caption joins the hadith's number with its volume and page: number 4, volume 1, page 104.
  EXPECT_EQ(v.HadithNumber.Text(), L"4 ج/ص : 1 / 104");
  EXPECT_EQ(v.HadithGrader.Text(), hadith::GraderNameA);

  Click(s.HadithBackButton);
  EXPECT_FALSE(s.HadithResults.Visible());
  EXPECT_FALSE(s.HadithBackButton.Visible());
  EXPECT_FALSE(s.HadithResultsSizeButton.Visible());
  // Going back empties the list as well as hiding it, so the next search starts without old rows.
  EXPECT_EQ(s.HadithResults.RowCount(), 0);
  EXPECT_EQ(v.HadithText.Text(), L"");
  EXPECT_TRUE(IsWindowVisible(v.HadithTree.hwnd()));
}

TEST_F(HadithSearchRoads, TheNineBooksOpenACommentedHadithWithItsColouredCommentary) {
  auto s = search();
  // Naming the book in the search text narrows the hits to one, so row 0 is known to be the hadith
  // checked below.
  Search(hadith::kNineBooksMode, L"الحديث 4 من سنن أبي داود");
  ASSERT_EQ(s.HadithResults.RowCount(), 1);
  EXPECT_EQ(s.HadithResults.Cell(0, 2), L"صحيح (تخريج تجريبي)");
  ClickResult(0);
  auto v = view();
  EXPECT_EQ(v.HadithCommentaryTitle.Text(), hadith::kCommentaryB3);
  EXPECT_EQ(v.HadithChapter.Text(), L"باب تجريبي 4");
  EXPECT_EQ(v.HadithNumber.Text(), L"4");
  const std::wstring commentary = v.CommentaryView.Text();
  EXPECT_NE(commentary.find(L"لشرح الحديث 4"), std::wstring::npos);
  EXPECT_EQ(commentary.find_first_of(L"#@"), std::wstring::npos);
  // One character inside the marked phrase is enough to read its colour.
  v.CommentaryView.SetSelStart(static_cast<int>(commentary.find(L"عبارة مميزة")));
  v.CommentaryView.SetSelLength(1);
  EXPECT_EQ(v.CommentaryView.SelColor(), RGB(255, 0, 0));
}

TEST_F(HadithSearchRoads, EnterSearchesOnceAndTheIndexModeMarksTheNextNode) {
  auto s = search();
  auto& tree = view().HadithTree;
  Choose(s.HadithSearchMode, hadith::kIndexMode);
  TypeOver(s.HadithSearchWord, L"باب تجريبي");
  PressEnter(s.HadithSearchWord);
  // The word is unchanged after Enter: the key started the search and added nothing to the box.
  EXPECT_EQ(s.HadithSearchWord.Text(), L"باب تجريبي");
  const std::wstring first = tree.SelectedKey();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(tree.ForeColor(first), RGB(255, 0, 0));
  PressEnter(s.HadithSearchWord);
  // The second Enter goes on from the node already selected. Had one key press searched twice, the
  // selection would have passed this node.
  EXPECT_EQ(tree.Index(tree.SelectedKey()), tree.Index(first) + 1);
  EXPECT_FALSE(s.HadithResults.Visible());
}

TEST_F(HadithSearchRoads, TheSizeButtonsSwitchBetweenTheTwoLayouts) {
  auto s = search();
  Search(hadith::kGradedBooksTitle, L"الحديث 4 من");
  // Measured after the search, when the list is on screen, as the width that the second click must
  // restore.
  const int narrow = s.HadithResults.Bounds().width;
  Click(s.HadithResultsSizeButton);
  EXPECT_GT(s.HadithResults.Bounds().width, narrow);
  Click(s.HadithResultsSizeButton);
  EXPECT_EQ(s.HadithResults.Bounds().width, narrow);

  auto& commentary = view().CommentaryView;
  const auto before = commentary.Bounds();
  Click(s.CommentarySizeButton);
  EXPECT_GT(commentary.Bounds().width, before.width);
  // A smaller y means that the commentary grows upwards as well as sideways.
  EXPECT_LT(commentary.Bounds().y, before.y);
  Click(s.CommentarySizeButton);
  EXPECT_EQ(commentary.Bounds().width, before.width);
  EXPECT_EQ(commentary.Bounds().y, before.y);
}

TEST_F(HadithSearchRoads, TheSendButtonArmsAndDisarmsAlsoAfterGoingBack) {
  auto s = search();
  // With no room window the armed post cannot go out and end the series, so the armed state lasts
  // long enough to be checked.
  CloseRoomWindow();
  Click(s.HadithSendButton);  // nothing shown: nothing armed
  EXPECT_FALSE(Armed());
  Search(hadith::kGradedBooksTitle, L"الحديث 4 من");
  ClickResult(0);
  Click(s.HadithSendButton);
  EXPECT_TRUE(Armed());
  Click(s.HadithBackButton);
  // Going back cleared the hadith while the timer was armed; this click must still stop the
  // sending and not be refused for want of a text.
  Click(s.HadithSendButton);
  EXPECT_EQ(s.HadithSendButton.Text(), hadith::kHadithSendCaption);
  EXPECT_FALSE(main().featureTimers.HadithPostTimer().Enabled());
}

TEST_F(HadithSearchRoads, TheCommentaryButtonArmsOnlyWithASelection) {
  auto s = search();
  CloseRoomWindow();
  Search(hadith::kNineBooksMode, L"الحديث 4 من سنن أبي داود");
  ClickResult(0);
  Click(s.CommentarySendButton);
  // An open hadith with a commentary is not enough: without selected text the timer stays off.
  EXPECT_FALSE(main().featureTimers.CommentaryPostTimer().Enabled());
  view().CommentaryView.SetSelStart(0);
  view().CommentaryView.SetSelLength(5);
  Click(s.CommentarySendButton);
  EXPECT_TRUE(main().featureTimers.CommentaryPostTimer().Enabled());
}

TEST_F(HadithSearchRoads, AnEmptyHashAStrangerAndAWordWithoutHitsPostNothing) {
  auto s = search();
  client.AddLine(room, L"Stranger: #الحديث 4 من");
  // The bot's timer runs every 400 ms, so 1200 ms gives it about three chances to read the line
  // before the test concludes that it was ignored.
  Pump(1200);
  EXPECT_EQ(s.HadithSearchWord.Text(), L"");
  DelegateSays(L"#");
  Pump(1200);
  // A bare hash sign has no word to search for, and it must not bring up a message that would hold
  // up the bot.
  EXPECT_EQ(ShownDialog(), nullptr);
  DelegateSays(L"#لا يوجد هذا");
  // The word in the box proves that the bot has read the line; only then do the missing rows and
  // the unarmed timer mean anything.
  ASSERT_TRUE(PumpUntil([&] { return s.HadithSearchWord.Text() == L"لا يوجد هذا"; }));
  EXPECT_EQ(s.HadithResults.RowCount(), 0);
  EXPECT_FALSE(Armed());
  // Posts are half a second apart on this clock, so a post armed by mistake would have had time to
  // go out.
  Pump(1000);
  EXPECT_EQ(PostsHolding(L"الحديث"), 0u);
  // The bot keeps reading the room.
  DelegateSays(L"#كلمة أخرى");
  EXPECT_TRUE(PumpUntil([&] { return s.HadithSearchWord.Text() == L"كلمة أخرى"; }));
}

TEST_F(HadithSearchRoads, TheDelegatesHashWordOpensTheFirstHitAndTheRoomReceivesIt) {
  auto s = search();
  DelegateSays(L"#الحديث 4 من");
  // The post is awaited first because the search, the opening of the hit and the arming all come
  // before it.
  ASSERT_TRUE(PumpUntil([&] { return PostsHolding(L"الحديث 4 من سنن أبي داود") > 0; }));
  EXPECT_EQ(s.HadithResults.SelectedIndex(), 0);
  // The hash sign is only the command's mark and is dropped before the search.
  EXPECT_EQ(s.HadithSearchWord.Text(), L"الحديث 4 من");
  EXPECT_NE(view().HadithText.Text().find(L"الحديث 4 من سنن أبي داود"), std::wstring::npos);
  // The takhrij follows with the hit's source; then the button offers sending again.
  EXPECT_TRUE(PumpUntil([&] { return PostsHolding(hadith::kGradedSearchTitles[0]) > 0; }));
  EXPECT_TRUE(PumpUntil([&] { return s.HadithSendButton.Text() == hadith::kHadithSendCaption; }));
  EXPECT_FALSE(main().featureTimers.HadithPostTimer().Enabled());
}

TEST_F(HadithSearchRoads, ASecondHashWordDuringAPostIsPostedNext) {
  DelegateSays(L"#الحديث 4 من");
  ASSERT_TRUE(PumpUntil([&] { return PostsHolding(L"الحديث 4 من سنن أبي داود") > 0; }));
  DelegateSays(L"#الحديث 5 من");
  // The longer limit leaves room for the first series to finish before the second hadith goes out.
  ASSERT_TRUE(PumpUntil([&] { return PostsHolding(L"الحديث 5 من سنن أبي داود") > 0; }, 15000));
  EXPECT_TRUE(PumpUntil([&] { return search().HadithSendButton.Text() == hadith::kHadithSendCaption; }));
  // The first hadith was posted exactly once, so the second word neither restarted nor repeated
  // it.
  EXPECT_EQ(PostsHolding(L"الحديث 4 من سنن أبي داود"), 1u);
}


}  // namespace
}  // namespace roads
