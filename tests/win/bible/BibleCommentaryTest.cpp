/*
 * Tests the page's commentary mode: the view that replaces the lists, moving between entries,
 * finding a word, and the window of book abbreviations. An entry has an id, shown in the number
 * box, while a number typed there with Enter is read as a position in the order of entries. The
 * fixture's ids run from 1 to 31 without 4, so from the fourth entry on the id is one more than
 * the position. Several tests rest on that difference.
 */
#include "BiblePanelFixture.h"

namespace {

// Enter typed into a box as the keyboard types it.
void PressEnter(HWND box) {
  // A real Enter arrives as a key press, a character and a release. All three are sent so that a
  // box which handles the key but lets the character through would be noticed.
  SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(box, WM_CHAR, L'\r', 0);
  SendMessageW(box, WM_KEYUP, VK_RETURN, 0);
}

TEST_F(BiblePanelTest, CommentaryModeShowsTheViewInPlaceOfTheLists) {
  // Search mode is switched on first to show that commentary mode switches it off.
  controls().BibleSearchMode.SetChecked(true);
  controls().BibleCommentaryMode.SetChecked(true);
  EXPECT_FALSE(controls().BibleSearchMode.Checked());
  EXPECT_TRUE(controls().BibleCommentaryView.Visible());
  EXPECT_TRUE(controls().NextCommentaryButton.Visible());
  EXPECT_FALSE(controls().GoToCommentaryButton.Visible());
  EXPECT_FALSE(controls().BibleVerseList.Visible());
  EXPECT_FALSE(controls().BibleBookList.Visible());
  EXPECT_TRUE(controls().BibleBookChooser.Enabled());
  EXPECT_FALSE(controls().BibleFromVerse.Enabled());
  controls().BibleCommentaryMode.SetChecked(false);
  EXPECT_TRUE(controls().BibleVerseList.Visible());
  EXPECT_FALSE(controls().BibleCommentaryView.Visible());
}

TEST_F(BiblePanelTest, EnterGoesToTheEntryAtThatPositionAndTypesNothing) {
  controls().BibleCommentaryMode.SetChecked(true);
  // Ids 1 to 3 fill positions 1 to 3 and id 5 is at position 4, so position 25 holds id 26. The
  // box is rewritten with the id, and the book and chapter choosers move to that entry's place.
  controls().CommentaryEntryNumber.SetText(L"25");
  PressEnter(controls().CommentaryEntryNumber.hwnd());
  // Past the id gap at 4 the 25th entry is number 26.
  EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"26");
  EXPECT_NE(controls().BibleCommentaryView.Text().find(L"رقم 26"), std::wstring::npos);
  EXPECT_EQ(controls().BibleBookChooser.Text(), L"التكوين");
  EXPECT_EQ(controls().BibleChapterChooser.Text(), L"3");
  // Beyond the last position: the view stays as it was and the box goes back to the id shown.
  controls().CommentaryEntryNumber.SetText(L"99");
  PressEnter(controls().CommentaryEntryNumber.hwnd());
  EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"26");
  EXPECT_NE(controls().BibleCommentaryView.Text().find(L"رقم 26"), std::wstring::npos);
}

TEST_F(BiblePanelTest, AChapterChoiceShowsItsFirstEntryPastTheIdGap) {
  controls().BibleCommentaryMode.SetChecked(true);
  // Another book is chosen first so that choosing Genesis is a change and runs the page's handling
  // again.
  controls().BibleBookChooser.SetText(L"الخروج");
  controls().BibleBookChooser.SetText(L"التكوين");
  controls().BibleChapterChooser.SetText(L"3");
  // Chapter 3 begins at the fourth entry, whose id is 5.
  EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"5");
  EXPECT_NE(controls().BibleCommentaryView.Text().find(L"التكوين 3"), std::wstring::npos);
  EXPECT_EQ(controls().BibleChapterChooser.Text(), L"3");
  // In this mode a chapter choice moves the commentary and fills neither the verse list nor the
  // verse choosers.
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 0);
  EXPECT_EQ(controls().BibleFromVerse.Count(), 0);
  // Next at the last entry and Previous at the first stay where they are, without wrapping.
  controls().LastCommentaryButton.Click();
  controls().NextCommentaryButton.Click();
  EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"31");
  controls().FirstCommentaryButton.Click();
  controls().PreviousCommentaryButton.Click();
  EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"1");
}

TEST_F(BiblePanelTest, TheFindButtonReddensTheWordInAnyCaseAndAnEmptyWordNothing) {
  controls().BibleCommentaryMode.SetChecked(true);
  controls().BibleCommentaryView.SetText(L"Light and light, LIGHT.");
  controls().CommentaryFindWord.SetText(L"");
  controls().FindCommentaryButton.Click();
  EXPECT_EQ(controls().BibleCommentaryView.SelLength(), 0);
  controls().CommentaryFindWord.SetText(L"light");
  controls().FindCommentaryButton.Click();
  // The three spellings of the word start at 0, 10 and 17 in the text set above. Each is selected
  // in turn to read its colour, where 255 is pure red.
  for (int at : {0, 10, 17}) {
    controls().BibleCommentaryView.SetSelStart(at);
    controls().BibleCommentaryView.SetSelLength(5);
    EXPECT_EQ(controls().BibleCommentaryView.SelColor(), 255) << "at " << at;
  }
  // The word "and" between two hits must keep its colour.
  controls().BibleCommentaryView.SetSelStart(6);
  controls().BibleCommentaryView.SetSelLength(3);
  EXPECT_NE(controls().BibleCommentaryView.SelColor(), 255);
}

TEST_F(BiblePanelTest, AGoToOfNoEntryKeepsTheEntryShown) {
  controls().BibleCommentaryMode.SetChecked(true);
  controls().CommentaryEntryNumber.SetText(L"2");
  PressEnter(controls().CommentaryEntryNumber.hwnd());
  ASSERT_EQ(controls().CommentaryEntryNumber.Text(), L"2");
  // The number 31 is an existing id but not a position, as there are only 30 entries, so it is
  // refused like zero, a negative number and letters.
  for (const wchar_t* typed : {L"0", L"-3", L"abc", L"31"}) {
    controls().CommentaryEntryNumber.SetText(typed);
    PressEnter(controls().CommentaryEntryNumber.hwnd());
    EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"2") << typed;
  }
  // Rounding a half upward would give 3; rounding it to the even neighbour gives 2.
  controls().CommentaryEntryNumber.SetText(L"2.5");
  PressEnter(controls().CommentaryEntryNumber.hwnd());
  EXPECT_EQ(controls().CommentaryEntryNumber.Text(), L"2") << "a half goes to the even position";
}

TEST_F(BiblePanelTest, TheAbbreviationsWindowListsEveryBookAtEachOpening) {
  // Static because the timer callback is a lambda turned into a plain function pointer, which
  // cannot capture locals. Statics outlive one run of the test, hence the clear below.
  static std::vector<std::wstring> seen;
  static int rows = 0;
  seen.clear();
  for (int opening = 0; opening < 2; ++opening) {
    // Set before the click, which returns only after the window has closed; the callback reads the
    // list and closes it.
    SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) CALLBACK {
      KillTimer(nullptr, id);
      HWND window = FindWindowW(nullptr, L"اختصارات");
      HWND list = window ? FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
      // With no window or list, -1 makes the row check fail.
      rows = list ? static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
      if (list) {
        wchar_t text[64] = {};
        LVITEMW item{};
        // Column 3 of row 42 is the abbreviation of the 43rd book, John.
        item.iSubItem = 3;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(list, LVM_GETITEMTEXTW, 42, reinterpret_cast<LPARAM>(&item));
        seen.push_back(text);
      }
      if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    });
    controls().BibleButtons[13].Click();
    EXPECT_EQ(rows, 66);
  }
  // Two entries prove that the callback read the list at both openings, which rows alone could
  // not, since it keeps its value from the first.
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"Jn", L"Jn"}));
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
}

}  // namespace
