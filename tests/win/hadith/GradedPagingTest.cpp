// A graded collection opened from the tree and paged through.
#include "HadithPanelFixture.h"
#include "hadith/HadithTexts.h"

namespace {

// Opens graded collections by clicking their titles in the tree and pages through them with the
// record buttons and the record number box. Open chooses the graded entry, which rebuilds the
// tree, and then clicks the node whose key is the collection's title. The tests then read the
// panel's fields to see which row is shown, including at the ends, in an empty collection and
// where columns are null.
class GradedPagingTest : public HadithPanelTest {
 protected:
  // The order counts from 1 while the titles are indexed from 0, so Open(9) clicks
  // kGradedTitles[8].
  void Open(int order) {
    Choose(1);
    Click(hadith::kGradedTitles[order - 1]);
  }
  std::wstring Number() { return controls().HadithNumber.Text(); }
};

TEST_F(GradedPagingTest, AClickOpensTheCollectionOnItsFirstRow) {
  Open(9);
  EXPECT_EQ(controls().HadithNumber.Text(), L"7");
  EXPECT_EQ(controls().HadithRecordNumber.Text(), L"7");
  EXPECT_EQ(controls().HadithSource.Text(), hadith::kGradedTitles[8]);
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameA);
  EXPECT_EQ(controls().HadithGrade.Text(), L"صحيح (تخريج تجريبي)");
  EXPECT_NE(controls().HadithText.Text().find(L"الحديث 7 من المجموعة c9"), std::wstring::npos);
  const int honorific = static_cast<int>(controls().HadithText.Text().find(hadith::kHonorific));
  EXPECT_EQ(ColourAt(controls().HadithText, honorific), RGB(255, 0, 0));
  EXPECT_EQ(controls().HadithKitab.Text(), L"");
  EXPECT_EQ(controls().CommentaryView.Text(), L"");

  Open(5);
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameB);
  // The grader must survive paging; this collection has another grader than the one opened before
  // it, so a leftover name would show.
  controls().NextRecordButton.Click();
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameB);
}

TEST_F(GradedPagingTest, AnEmptyCollectionShowsItsTitleAndGraderOnly) {
  Open(10);
  EXPECT_EQ(controls().HadithSource.Text(), hadith::kGradedTitles[9]);
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameA);
  EXPECT_EQ(controls().HadithText.Text(), L"");
  EXPECT_EQ(controls().HadithNumber.Text(), L"");
  EXPECT_EQ(controls().HadithRecordNumber.Text(), L"");
  // With no row to move to, the click must leave the number empty.
  controls().NextRecordButton.Click();
  EXPECT_EQ(controls().HadithNumber.Text(), L"");
}

TEST_F(GradedPagingTest, PagingStopsAtTheEndsAndAClickStartsAgain) {
  Open(7);
  controls().PreviousRecordButton.Click();
  EXPECT_EQ(Number(), L"1");
  controls().LastRecordButton.Click();
  EXPECT_EQ(Number(), L"4");
  controls().NextRecordButton.Click();
  EXPECT_EQ(Number(), L"4");
  EXPECT_EQ(controls().HadithRecordNumber.Text(), L"4");
  controls().FirstRecordButton.Click();
  controls().NextRecordButton.Click();
  EXPECT_EQ(Number(), L"2");
  EXPECT_EQ(controls().HadithGrade.Text(), L"حسن (تخريج تجريبي)");
  // A click on the collection that is already open goes back from row 2 to row 1.
  Click(hadith::kGradedTitles[6]);
  EXPECT_EQ(Number(), L"1");
}

TEST_F(GradedPagingTest, GoToTakesAPositionAndKeepsTheRowForNoRow) {
  Open(9);  // ids 7 to 10
  struct Case {
    const wchar_t* typed;
    const wchar_t* number;
  };
  // The typed value is a position, not an id: 3 gives the third row, id 9. The order of the cases
  // matters, since 9, 0 and the word match no row and must keep the id 8 that 2.5 left behind.
  const Case cases[] = {{L"3", L"9"}, {L"2.5", L"8"}, {L"9", L"8"}, {L"0", L"8"}, {L"نص", L"8"}, {L"1", L"7"}};
  for (const Case& c : cases) {
    controls().HadithRecordNumber.SetText(c.typed);
    // SendMessageW returns after the key has been handled, so the number can be read at once.
    SendMessageW(controls().HadithRecordNumber.hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Number(), c.number) << c.typed;
  }
}

TEST_F(GradedPagingTest, NullColumnsEmptyOnlyTheirOwnField) {
  Open(6);
  controls().LastRecordButton.Click();  // id 6, no text
  EXPECT_EQ(Number(), L"6");
  EXPECT_EQ(controls().HadithText.Text(), L"");
  EXPECT_EQ(controls().HadithGrade.Text(), L"صحيح (تخريج تجريبي)");
  controls().PreviousRecordButton.Click();  // id 5, no grade
  EXPECT_EQ(Number(), L"5");
  EXPECT_EQ(controls().HadithText.Text(), L"نص تجريبي بلا حكم.");
  EXPECT_EQ(controls().HadithGrade.Text(), L"");
  // The grader does not depend on the row's grade and stays when that is null.
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameA);
}

}  // namespace
