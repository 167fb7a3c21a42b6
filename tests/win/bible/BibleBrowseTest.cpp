#include "BiblePanelFixture.h"
#include "bible/BibleTexts.h"

namespace {

using namespace bible;

constexpr wchar_t kJn316[] =
    L"For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should not "
    L"perish, but have everlasting life.";

class BibleStartUpTest : public BiblePanelTest {
 protected:
  bool LoadsVerseMenu() const override { return false; }
};

TEST_F(BibleStartUpTest, TheFirstTranslationListsBookOneAndItsFirstVerseIsTheOutgoingText) {
  EXPECT_EQ(panel->BibleTranslations.SelectedIndex(), 0);
  EXPECT_EQ(panel->BibleTranslationsMirror.SelectedIndex(), 0);
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 31 + 25 + 24);
  EXPECT_EQ(SelectedRow(), L"Gn 1:1");
  EXPECT_EQ(panel->BibleVerseOut.Text(), L"[فاندايك][Gn.1.1][نص تجريبي (VERSE): التكوين 1:1]");
  EXPECT_EQ(panel->BibleBookChooser.Text(), L"التكوين");
  EXPECT_EQ(panel->BibleBookList.RowCount(), 66);
  EXPECT_EQ(panel->BibleBookNames.Count(), 66);
  EXPECT_EQ(panel->BibleBookNumbers.Item(42), L"43");
}

TEST_F(BiblePanelTest, TheVerseMenusLoadEmptiesTheListAndCaptionsTheCollections) {
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 0);
  EXPECT_EQ(panel->BibleVerseOut.Text(), L"");
  EXPECT_EQ(panel->BibleCollectionId, L"1");
  ASSERT_EQ(panel->Form8.CollectionItemCount(), 30);
  EXPECT_EQ(panel->Form8.CollectionCaption(0), L"مجموعة تجريبية");
  EXPECT_EQ(panel->Form8.CollectionCaption(1), L"مجموعة تجريبية");
  EXPECT_EQ(panel->Form8.CollectionCaption(2), L"مجموعة 100% 'تجريبية'");
  EXPECT_EQ(panel->Form8.CollectionCaption(3), L"");
  EXPECT_FALSE(panel->Form8.RemoveEnabled());
  EXPECT_EQ(bookNum, L"1");
}

TEST_F(BiblePanelTest, TheNewTestamentNarrowsTheBookChoosersOnly) {
  panel->BibleTestaments.SetSelectedIndex(2);
  EXPECT_EQ(panel->BibleBookList.RowCount(), 27);
  EXPECT_EQ(panel->BibleBookChooser.Count(), 27);
  EXPECT_EQ(panel->BibleBookList.Cell(0, 0), L"متى");
  EXPECT_EQ(panel->BibleBookNames.Count(), 66);
  panel->BibleTestaments.SetSelectedIndex(0);
  EXPECT_EQ(panel->BibleBookList.RowCount(), 66);
}

TEST_F(BiblePanelTest, BookChapterAndVerseChoices) {
  panel->BibleBookChooser.SetText(L"يوحنا");
  EXPECT_EQ(bookNum, L"43");
  EXPECT_EQ(bookName, L"Jn");
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 51 + 36);
  EXPECT_EQ(panel->BibleChapterChooser.Count(), 2);
  EXPECT_EQ(panel->BibleVerseOut.Text(), L"");

  panel->BibleChapterChooser.SetText(L"3");
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 36);
  EXPECT_EQ(panel->BibleFromVerse.Count(), 36);
  EXPECT_EQ(panel->BibleToVerse.Count(), 36);

  panel->BibleFromVerse.SetText(L"16");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
  EXPECT_EQ(panel->BibleFromVerse.Count(), 36);
  panel->BibleToVerse.SetText(L"2");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
}

TEST_F(BiblePanelTest, AClickOnABookInTheListChoosesIt) {
  panel->BibleBookList.SetSelectedIndex(18);
  EXPECT_EQ(panel->BibleBookChooser.Text(), L"المزامير");
  EXPECT_EQ(bookName, L"Ps");
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 6);
}

TEST_F(BiblePanelTest, SwitchingTheTranslationRedoesTheChapterAndReselectsTheVerse) {
  panel->BibleBookChooser.SetText(L"يوحنا");
  panel->BibleChapterChooser.SetText(L"3");
  ClickRow(15);
  EXPECT_EQ(panel->SelectedBibleVerseNum, L"16");
  panel->BibleTranslations.SetSelectedIndex(9);
  EXPECT_EQ(panel->BibleTranslationsMirror.SelectedIndex(), 9);
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 36);
  EXPECT_EQ(SelectedRow(), L"Jn 3:16");
  EXPECT_EQ(panel->BibleVerseOut.Text(), std::wstring(L"[King James][Jn.3.16][") + kJn316 + L"]");

  OpenAttachedRoom(L"Simplified");
  panel->BibleTranslationsMirror.SetSelectedIndex(7);
  EXPECT_EQ(panel->BibleTranslations.Text(), kSimplifiedTranslation);
  EXPECT_EQ(SelectedRow(), L"Jn 3:16");
  EXPECT_EQ(panel->BibleVerseOut.Text(), L"[المبسطة][Jn.3.16][]");
  panel->xyptton14[8].Click();
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(BiblePanelTest, ADoubleClickListsTheVersesChapterAndSelectsItAgain) {
  panel->BibleTranslations.SetSelectedIndex(9);
  panel->BibleSearchMode.SetChecked(true);
  panel->BibleSearchText.SetText(L"begotten");
  panel->xyptton14[4].Click();
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"Jn 1:14", L"Jn 1:18", L"Jn 3:16", L"Jn 3:18"}));
  ClickRow(2);
  panel->ShowBibleChapter();
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 36);
  EXPECT_EQ(SelectedRow(), L"Jn 3:16");
  EXPECT_TRUE(panel->BibleSearchMode.Checked());
}

}  // namespace
