/*
 * Tests the named verse collections: choosing, filling, renaming, adding and deleting them, with
 * the chooser and the verse menu kept in step. Deleting opens a modal question box that blocks the
 * click, so a timer armed beforehand finds the box, records its text and presses a button. The
 * timer callback has no parameter for test data, so it shares the answer and the recorded
 * questions through file-level variables. Two fixture collections carry the same name, which shows
 * whether an operation goes by id or by name.
 */
#include "BiblePanelFixture.h"

#include <string>
#include <vector>

namespace {

// The text of every question box answered, in order.
std::vector<std::wstring> questions;
// Read when the box is answered, not when the timer is set, so it must not change between the two.
int nextAnswer = IDNO;

// Called for each top-level window of the thread: TRUE goes on to the next window, FALSE ends the
// search with the handle stored. If none fits, the caller's handle stays null.
BOOL CALLBACK FindQuestion(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  // #32770 is the window class of system dialogs, message boxes among them, so the main window is
  // passed over.
  if (!IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Runs inside the message box's own message loop while the test waits in Click. A tick that finds
// no box returns with the timer still running, so it tries again 50 ms later.
void CALLBACK AnswerQuestion(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindQuestion, reinterpret_cast<LPARAM>(&box));
  if (!box) return;
  KillTimer(nullptr, timer);
  wchar_t text[256] = {};
  // 0xFFFF is the control id of a message box's text.
  GetDlgItemTextW(box, 0xFFFF, text, 256);
  questions.push_back(text);
  // Posted, not sent, so the box closes after this callback has returned. The button's id in
  // WM_COMMAND acts as a press of that button.
  PostMessageW(box, WM_COMMAND, nextAnswer, 0);
}

class BibleCollectionsTest : public BiblePanelTest {
 protected:
  void SetUp() override {
    questions.clear();
    BiblePanelTest::SetUp();
  }
  // The next question box that shows is answered with this button.
  void AnswerNextQuestion(int button) {
    nextAnswer = button;
    // With no window given, the system picks the timer's id and hands it to the callback, which
    // uses it to stop the timer.
    SetTimer(nullptr, 0, 50, AnswerQuestion);
  }
  void ChooseCollection(int index) {
    // Clearing the choice first makes the next line a change even when that index was already
    // chosen.
    controls().BibleCollectionChooser.SetSelectedIndex(-1);
    controls().BibleCollectionChooser.SetSelectedIndex(index);
  }
};

TEST_F(BibleCollectionsTest, TwoCollectionsOfOneNameStayTwo) {
  controls().BibleCollectionsMode.SetChecked(true);
  EXPECT_TRUE(controls().verseMenu.RemoveEnabled());
  EXPECT_FALSE(controls().BibleBookChooser.Enabled());
  ChooseCollection(1);
  EXPECT_EQ(controls().BibleCollectionId, L"2");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Ps 23:1"});
  EXPECT_EQ(bookName, L"Ps");
  ChooseCollection(0);
  EXPECT_EQ(controls().BibleCollectionId, L"1");
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2", L"Jn 3:16"}));
  // The current book ends as that of the last row listed, Jn, not that of the first, Gn.
  EXPECT_EQ(bookName, L"Jn");
}

TEST_F(BibleCollectionsTest, RemovingAVerseInTwoCollectionsRemovesOnlyTheChosenRow) {
  // Jn 3:16 goes into the second collection too, through the verse menu.
  controls().BibleBookChooser.SetText(L"يوحنا");
  controls().BibleChapterChooser.SetText(L"3");
  ClickRow(15);
  controls().verseMenu.ChooseCollectionItem(1);
  // Adding through the menu also makes the target the current collection.
  EXPECT_EQ(controls().BibleCollectionId, L"2");

  controls().BibleCollectionsMode.SetChecked(true);
  ChooseCollection(0);
  // Row 2 is Jn 3:16, after the two Genesis verses; the same verse now stands in the second
  // collection too and must survive there.
  ClickRow(2);
  controls().verseMenu.ChooseRemove();
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2"}));
  ChooseCollection(1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Ps 23:1", L"Jn 3:16"}));
}

TEST_F(BibleCollectionsTest, DeleteActsOnTheShownCollectionNeverOnNamesLikeTheText) {
  controls().BibleCollectionsMode.SetChecked(true);
  ChooseCollection(1);
  // A typed text that names no collection deletes nothing and asks nothing.
  SetWindowTextW(controls().BibleCollectionChooser.hwnd(), L"%");
  controls().BibleButtons[11].Click();
  EXPECT_TRUE(questions.empty());
  ASSERT_EQ(controls().BibleCollectionChooser.Count(), 3);

  // The shown collection (the second of its name), after the question that names it: "no" keeps it, "yes"
  // deletes it.
  ChooseCollection(1);
  // Armed before each click, because Click does not return until the box is answered.
  AnswerNextQuestion(IDNO);
  controls().BibleButtons[11].Click();
  ASSERT_EQ(controls().BibleCollectionChooser.Count(), 3);
  AnswerNextQuestion(IDYES);
  controls().BibleButtons[11].Click();
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[1].find(L"«مجموعة تجريبية»"), std::wstring::npos);
  ASSERT_EQ(controls().BibleCollectionChooser.Count(), 2);
  // The third collection moves up to index 1 in the chooser and the menu alike; the first one, of
  // the same name as the deleted one, keeps its three verses.
  EXPECT_EQ(controls().BibleCollectionChooser.Item(1), L"مجموعة 100% 'تجريبية'");
  EXPECT_EQ(controls().verseMenu.CollectionCaption(1), L"مجموعة 100% 'تجريبية'");
  ChooseCollection(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2", L"Jn 3:16"}));
}

TEST_F(BibleCollectionsTest, AddAndRenameRecaptionTheMenuWhichGrowsPastThirty) {
  controls().BibleCollectionsMode.SetChecked(true);
  ChooseCollection(2);
  // Changes only the typed text; the collection chosen before it is the one button 10 renames.
  SetWindowTextW(controls().BibleCollectionChooser.hwnd(), L"اسم جديد");
  controls().BibleButtons[10].Click();
  EXPECT_EQ(controls().BibleCollectionChooser.Item(2), L"اسم جديد");
  EXPECT_EQ(controls().verseMenu.CollectionCaption(2), L"اسم جديد");

  // Adds 28 names, numbered 3 to 30, to the three collections, which makes 31. The menu started
  // with 30 items, so the last name needs a new one, at index 30.
  for (int i = 3; i < 31; ++i) {
    SetWindowTextW(controls().BibleCollectionChooser.hwnd(), (L"مجموعة " + std::to_wstring(i)).c_str());
    controls().BibleButtons[9].Click();
  }
  EXPECT_EQ(controls().BibleCollectionChooser.Count(), 31);
  EXPECT_EQ(controls().verseMenu.CollectionItemCount(), 31);
  EXPECT_EQ(controls().verseMenu.CollectionCaption(30), L"مجموعة 30");
  // An empty name adds nothing.
  SetWindowTextW(controls().BibleCollectionChooser.hwnd(), L"");
  controls().BibleButtons[9].Click();
  EXPECT_EQ(controls().BibleCollectionChooser.Count(), 31);
}

}  // namespace
