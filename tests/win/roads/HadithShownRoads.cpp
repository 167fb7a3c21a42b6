// The fields a timed hadith post reads belong to the hadith shown: a search result's narrator goes with every
// other way of showing a hadith, and a click on the result already selected opens it again.
#include "../ui/TreeClick.h"
#include "RoadFixture.h"
#include "hadith/HadithTexts.h"
#include "shell/ShellTexts.h"
#include "support/FakeDelayClock.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"

namespace roads {
namespace {

// Both tests search the graded books for a word with two hits, each with its own narrator, and
// then show a hadith in another way. They check that the narrator field, which the timed post
// reads, changes together with the hadith on show. The first follows the post into the fake
// client's room; the second stays with the panel's text and selection.
constexpr wchar_t kNarrator[] = L"راو تجريبي";

class HadithShownRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    delayClock = &clock;
    room = StartInRoom(L"Shown");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[2]);
  }
  support::HadithSearchPanelControls search() { return support::HadithSearchPanelControls(main().hadithSearchPanel); }
  support::HadithCollectionsPanelControls view() {
    return support::HadithCollectionsPanelControls(main().hadithCollectionsPanel);
  }
  void SearchGraded(const std::wstring& word) {
    Choose(search().HadithSearchMode, hadith::kGradedBooksTitle);
    TypeOver(search().HadithSearchWord, word);
    Click(search().HadithSearchButton);
  }

  // Runs delays four times as fast, so a whole series of posts ends within the test's wait.
  FakeDelayClock clock{4};
  std::wstring room;
};

TEST_F(HadithShownRoads, AfterBackAndATreeClickTheTimedPostNamesNoEarlierNarrator) {
  auto s = search();
  SearchGraded(L"منقول");
  ASSERT_EQ(s.HadithResults.RowCount(), 2);
  ClickListRow(s.HadithResults.hwnd(), 0);
  EXPECT_EQ(s.HadithNarrator.Text(), kNarrator);
  Click(s.HadithBackButton);
  EXPECT_EQ(s.HadithNarrator.Text(), L"");

  // Going back emptied the list, so the search is repeated to have a narrator on show just before
  // the tree click.
  SearchGraded(L"منقول");
  ClickListRow(s.HadithResults.hwnd(), 0);
  ASSERT_EQ(s.HadithNarrator.Text(), kNarrator);
  Click(s.HadithBackButton);
  ClickTreeNode(view().HadithTree, L"F13");
  ASSERT_EQ(view().HadithNumber.Text(), L"13");
  Click(s.HadithSendButton);
  // The send caption returns when the series is over, so the posts read next are complete.
  ASSERT_TRUE(PumpUntil([&] { return s.HadithSendButton.Text() == hadith::kHadithSendCaption; }, 10000));
  const auto posts = client.Posts();
  ASSERT_FALSE(posts.empty());
  bool hadithPosted = false;
  for (const auto& post : posts) {
    // The second hit's narrator begins with this same text, so the check rules out both names.
    EXPECT_EQ(post.text.find(kNarrator), std::wstring::npos) << "posted: " << post.text.size() << " characters";
    hadithPosted = hadithPosted || post.text.find(L"'اقتباس'") != std::wstring::npos;
  }
  // Without this, posts that lacked the hadith altogether would also pass the narrator check.
  EXPECT_TRUE(hadithPosted);
}

TEST_F(HadithShownRoads, AClickOnTheSelectedResultOpensItAgain) {
  auto s = search();
  SearchGraded(L"منقول");
  ClickListRow(s.HadithResults.hwnd(), 1);
  const std::wstring shown = view().HadithText.Text();
  ASSERT_NE(shown.find(L"منقول"), std::wstring::npos);
  EXPECT_EQ(s.HadithNarrator.Text(), L"راو تجريبي آخر");
  // The person drags over a few words, then clicks the same row: the hadith opens afresh, unselected.
  SendMessageW(view().HadithText.hwnd(), EM_SETSEL, 3, 12);
  // Characters 3 to 12 make a selection of 9, a trace that only a fresh opening removes.
  ASSERT_EQ(view().HadithText.SelLength(), 9);
  // The row is already selected, so the click changes no selection and must itself open the
  // hadith.
  ClickListRow(s.HadithResults.hwnd(), 1);
  EXPECT_EQ(view().HadithText.SelLength(), 0);
  EXPECT_EQ(view().HadithText.Text(), shown);
  EXPECT_EQ(s.HadithNarrator.Text(), L"راو تجريبي آخر");
}

}  // namespace
}  // namespace roads
