// The hadith collections' roads: the start-up tree, reading a hadith, the graded books and their paging.
#include "../ui/TreeClick.h"
#include "RoadFixture.h"
#include "db/TextDatabase.h"
#include "hadith/HadithTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/HadithCollectionsPanelControls.h"

namespace roads {
namespace {

// Each test acts as a person on the hadith tab of the real main window: it picks a collection,
// clicks a tree node or a button, then reads the panel's controls back. The fixture starts the
// program and opens the tab first, since the tests expect the start-up collection and its tree to
// be loaded. The second test also reaches past the window into the database's open record sets, to
// see which clicks move them.
constexpr COLORREF kRed = RGB(255, 0, 0);

class HadithRoads : public RoadTest {
 protected:
  // A fatal assertion inside a called function leaves only that function, so SetUp asks after each
  // step whether to go on; without this the next step would use a window that never started.
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    Start();
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[2]);
  }
  support::HadithCollectionsPanelControls panel() {
    return support::HadithCollectionsPanelControls(main().hadithCollectionsPanel);
  }
  void ClickNode(const std::wstring& key) { ClickTreeNode(panel().HadithTree, key); }

  // Reads the colour through a one-character selection, so it changes the box's selection and then
  // puts its start back at 0. The position must be an index found in the text shown at that
  // moment.
  static COLORREF ColourAt(tovimo::ui::RichTextBox& box, int position) {
    box.SetSelStart(position);
    box.SetSelLength(1);
    const COLORREF colour = box.SelColor();
    box.SetSelStart(0);
    return colour;
  }
};

TEST_F(HadithRoads, TheStartUpShowsTheFirstCollectionAndAHadithReadsWithItsColours) {
  auto h = panel();
  EXPECT_EQ(h.HadithCollectionChooser.Text(), hadith::kTitleB1);
  EXPECT_EQ(h.HadithTree.Count(), 19);
  EXPECT_TRUE(h.HadithTree.Expanded(L"Main"));
  EXPECT_EQ(h.HadithTree.ParentKey(L"F40000"), L"G3");
  EXPECT_FALSE(h.NextRecordButton.Visible());

  ClickNode(L"F13");
  EXPECT_NE(h.HadithText.Text().find(L"'اقتباس'"), std::wstring::npos);
  EXPECT_EQ(h.HadithNumber.Text(), L"13");
  EXPECT_EQ(h.HadithKitab.Text(), L"كتاب تجريبي 2 من صحيح البخاري");
  EXPECT_EQ(h.HadithSource.Text(), hadith::kTitleB1);
  EXPECT_EQ(h.HadithGrade.Text(), hadith::kGradeB1);
  const int honorific = static_cast<int>(h.HadithText.Text().find(hadith::kHonorific));
  EXPECT_EQ(ColourAt(h.HadithText, honorific), kRed);
  const std::wstring commentary = h.CommentaryView.Text();
  // Neither mark character may reach the reader; the phrase checked next shows its colour instead.
  EXPECT_EQ(commentary.find_first_of(L"#@"), std::wstring::npos);
  EXPECT_EQ(ColourAt(h.CommentaryView, static_cast<int>(commentary.find(L"عبارة ثانية"))), kRed);

  Click(h.HideCommentaryDiacritics);
  EXPECT_EQ(h.CommentaryView.Text().find(L"قَالَ"), std::wstring::npos);
  // The position is searched for again because hiding the diacritics shortens the text and shifts
  // what follows.
  EXPECT_EQ(ColourAt(h.CommentaryView, static_cast<int>(h.CommentaryView.Text().find(L"(بيان"))), kRed);
  Click(h.HideCommentaryDiacritics);
  EXPECT_NE(h.CommentaryView.Text().find(L"قَالَ"), std::wstring::npos);
}

TEST_F(HadithRoads, AClickInTheFirstCollectionPutsThePageIndexAndTheBibleCommentaryBackOnTheirFirstRows) {
  auto& pages = main().database().quran.pages;
  auto& bible = main().database().bible.commentary;
  ASSERT_TRUE(pages.IsOpen());
  ASSERT_TRUE(bible.IsOpen());
  pages.MoveLast();
  bible.MoveLast();
  const std::wstring lastPage = pages.Field(0)->Text(), lastEntry = bible.Field(0)->Text();
  // The counter-case: a click in this collection leaves both record sets on their last rows.
  Choose(panel().HadithCollectionChooser, hadith::kTitleB3);
  ClickNode(L"F1");
  EXPECT_EQ(pages.Field(0)->Text(), lastPage);
  EXPECT_EQ(bible.Field(0)->Text(), lastEntry);
  Choose(panel().HadithCollectionChooser, hadith::kTitleB1);
  ClickNode(L"Main");
  // One step back reaches the beginning-of-file state only from the first row, which proves where
  // the click left the record set.
  pages.MovePrevious();
  EXPECT_TRUE(pages.Bof());
  bible.MovePrevious();
  EXPECT_TRUE(bible.Bof());
}

TEST_F(HadithRoads, TheGradedBooksOpenOnTheirFirstRowAndPageThroughTheirRows) {
  auto h = panel();
  Choose(h.HadithCollectionChooser, hadith::kGradedBooksTitle);
  EXPECT_TRUE(h.NextRecordButton.Visible());
  EXPECT_TRUE(h.HadithCollectionTitle.Visible());
  ClickNode(hadith::kGradedTitles[8]);
  EXPECT_EQ(h.HadithNumber.Text(), L"7");
  EXPECT_EQ(h.HadithRecordNumber.Text(), L"7");
  EXPECT_EQ(h.HadithGrader.Text(), hadith::GraderNameA);
  Click(h.NextRecordButton);
  EXPECT_EQ(h.HadithNumber.Text(), L"8");
  Click(h.LastRecordButton);
  // Next on the last row stays there, and Previous on the first row below does the same.
  Click(h.NextRecordButton);
  EXPECT_EQ(h.HadithNumber.Text(), L"10");
  Click(h.FirstRecordButton);
  Click(h.PreviousRecordButton);
  EXPECT_EQ(h.HadithNumber.Text(), L"7");
  // The box takes a position within the book but shows the hadith's number: this book starts at 7,
  // so position 3 is 7, 8, 9.
  TypeOver(h.HadithRecordNumber, L"3");
  PressEnter(h.HadithRecordNumber);
  EXPECT_EQ(h.HadithNumber.Text(), L"9");
  EXPECT_EQ(h.HadithRecordNumber.Text(), L"9");
  ClickNode(hadith::kGradedTitles[4]);
  EXPECT_EQ(h.HadithGrader.Text(), hadith::GraderNameB);
}

}  // namespace
}  // namespace roads
