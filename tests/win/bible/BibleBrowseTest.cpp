/*
 * Drives the Bible page's translation, book, chapter and verse choosers and checks the verse list,
 * the selected row and the outgoing text after each step. The choosers narrow one another, from
 * book to chapter to first verse, so the tests set them in that order. The expected counts and
 * texts are those of the fixture database, which holds only some chapters of a book. Row and item
 * indexes start at 0, while book and verse numbers start at 1.
 */
#include "BiblePanelFixture.h"
#include "bible/BibleTexts.h"

namespace {

using namespace bible;

// The verse as the translation at index 9 holds it; the outgoing text must carry it word for word
// inside its last pair of brackets.
constexpr wchar_t kJn316[] =
    L"For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should not "
    L"perish, but have everlasting life.";

// Stops the fixture's start-up before LoadVerseMenu, since after that call the verse list and the
// outgoing text are empty and what ChooseFirstTranslation filled in could no longer be checked.
class BibleStartUpTest : public BiblePanelTest {
 protected:
  bool LoadsVerseMenu() const override { return false; }
};

TEST_F(BibleStartUpTest, TheFirstTranslationListsBookOneAndItsFirstVerseIsTheOutgoingText) {
  EXPECT_EQ(controls().BibleTranslations.SelectedIndex(), 0);
  EXPECT_EQ(controls().BibleTranslationsMirror.SelectedIndex(), 0);
  // Genesis chapters 1, 2 and 3 have 31, 25 and 24 verses, so 80 rows.
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 31 + 25 + 24);
  EXPECT_EQ(SelectedRow(), L"Gn 1:1");
  EXPECT_EQ(controls().BibleVerseOut.Text(), L"[فاندايك][Gn.1.1][نص تجريبي (VERSE): التكوين 1:1]");
  EXPECT_EQ(controls().BibleBookChooser.Text(), L"التكوين");
  EXPECT_EQ(controls().BibleBookList.RowCount(), 66);
  EXPECT_EQ(controls().BibleBookNames.Count(), 66);
  // Index 42 is the 43rd book, John.
  EXPECT_EQ(controls().BibleBookNumbers.Item(42), L"43");
}

TEST_F(BiblePanelTest, TheVerseMenusLoadEmptiesTheListAndCaptionsTheCollections) {
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 0);
  EXPECT_EQ(controls().BibleVerseOut.Text(), L"");
  EXPECT_EQ(controls().BibleCollectionId, L"1");
  // The menu keeps 30 items although the fixture has three collections; the items past those have
  // empty captions, as index 3 shows.
  ASSERT_EQ(controls().verseMenu.CollectionItemCount(), 30);
  EXPECT_EQ(controls().verseMenu.CollectionCaption(0), L"مجموعة تجريبية");
  EXPECT_EQ(controls().verseMenu.CollectionCaption(1), L"مجموعة تجريبية");
  EXPECT_EQ(controls().verseMenu.CollectionCaption(2), L"مجموعة 100% 'تجريبية'");
  EXPECT_EQ(controls().verseMenu.CollectionCaption(3), L"");
  EXPECT_FALSE(controls().verseMenu.RemoveEnabled());
  EXPECT_EQ(bookNum, L"1");
}

// The testament choice filters what the user picks from, 27 books of 66, but BibleBookNames must
// keep the full list whichever testament is shown.
TEST_F(BiblePanelTest, TheNewTestamentNarrowsTheBookChoosersOnly) {
  controls().BibleTestaments.SetSelectedIndex(2);
  EXPECT_EQ(controls().BibleBookList.RowCount(), 27);
  EXPECT_EQ(controls().BibleBookChooser.Count(), 27);
  EXPECT_EQ(controls().BibleBookList.Cell(0, 0), L"متى");
  EXPECT_EQ(controls().BibleBookNames.Count(), 66);
  controls().BibleTestaments.SetSelectedIndex(0);
  EXPECT_EQ(controls().BibleBookList.RowCount(), 66);
}

TEST_F(BiblePanelTest, BookChapterAndVerseChoices) {
  controls().BibleBookChooser.SetText(L"يوحنا");
  EXPECT_EQ(bookNum, L"43");
  EXPECT_EQ(bookName, L"Jn");
  // A book choice lists all its chapters in the database: John has two here, chapter 1 with 51
  // verses and chapter 3 with 36.
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 51 + 36);
  EXPECT_EQ(controls().BibleChapterChooser.Count(), 2);
  EXPECT_EQ(controls().BibleVerseOut.Text(), L"");

  controls().BibleChapterChooser.SetText(L"3");
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 36);
  EXPECT_EQ(controls().BibleFromVerse.Count(), 36);
  EXPECT_EQ(controls().BibleToVerse.Count(), 36);

  controls().BibleFromVerse.SetText(L"16");
  // A first verse with no last verse lists that verse alone. The chooser still offers all 36, so
  // another can be picked.
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
  EXPECT_EQ(controls().BibleFromVerse.Count(), 36);
  // A last verse before the first, 2 against 16, does not empty or turn round the list; the one
  // row stays.
  controls().BibleToVerse.SetText(L"2");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
}

TEST_F(BiblePanelTest, AClickOnABookInTheListChoosesIt) {
  // Index 18 is the 19th book, Psalms.
  controls().BibleBookList.SetSelectedIndex(18);
  EXPECT_EQ(controls().BibleBookChooser.Text(), L"المزامير");
  EXPECT_EQ(bookName, L"Ps");
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 6);
}

TEST_F(BiblePanelTest, SwitchingTheTranslationRedoesTheChapterAndReselectsTheVerse) {
  controls().BibleBookChooser.SetText(L"يوحنا");
  controls().BibleChapterChooser.SetText(L"3");
  // Row 15 of a chapter listed from verse 1 is verse 16.
  ClickRow(15);
  EXPECT_EQ(controls().SelectedBibleVerseNum, L"16");
  controls().BibleTranslations.SetSelectedIndex(9);
  EXPECT_EQ(controls().BibleTranslationsMirror.SelectedIndex(), 9);
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 36);
  EXPECT_EQ(SelectedRow(), L"Jn 3:16");
  EXPECT_EQ(controls().BibleVerseOut.Text(), std::wstring(L"[King James][Jn.3.16][") + kJn316 + L"]");

  OpenAttachedRoom(L"Simplified");
  // The two translation choosers follow each other in both directions: the change above went
  // through BibleTranslations, this one goes through its mirror.
  controls().BibleTranslationsMirror.SetSelectedIndex(7);
  EXPECT_EQ(controls().BibleTranslations.Text(), kSimplifiedTranslation);
  EXPECT_EQ(SelectedRow(), L"Jn 3:16");
  // This translation gives no text for the verse, so the last brackets are empty, and the send
  // button then posts nothing even though a room is attached.
  EXPECT_EQ(controls().BibleVerseOut.Text(), L"[المبسطة][Jn.3.16][]");
  controls().BibleButtons[8].Click();
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(BiblePanelTest, ADoubleClickListsTheVersesChapterAndSelectsItAgain) {
  controls().BibleTranslations.SetSelectedIndex(9);
  controls().BibleSearchMode.SetChecked(true);
  controls().BibleSearchText.SetText(L"begotten");
  controls().BibleButtons[4].Click();
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"Jn 1:14", L"Jn 1:18", L"Jn 3:16", L"Jn 3:18"}));
  ClickRow(2);
  // Called directly in place of the double click. It takes the chapter from the selected hit, Jn
  // 3:16, so the four hits give way to the 36 verses of John 3, and search mode stays on.
  panel->ShowBibleChapter();
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 36);
  EXPECT_EQ(SelectedRow(), L"Jn 3:16");
  EXPECT_TRUE(controls().BibleSearchMode.Checked());
}

}  // namespace
