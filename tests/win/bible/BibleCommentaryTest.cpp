#include "BiblePanelFixture.h"

namespace {

// Enter typed into a box as the keyboard types it.
void PressEnter(HWND box) {
  SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(box, WM_CHAR, L'\r', 0);
  SendMessageW(box, WM_KEYUP, VK_RETURN, 0);
}

TEST_F(BiblePanelTest, CommentaryModeShowsTheViewInPlaceOfTheLists) {
  panel->BibleSearchMode.SetChecked(true);
  panel->BibleCommentaryMode.SetChecked(true);
  EXPECT_FALSE(panel->BibleSearchMode.Checked());
  EXPECT_TRUE(panel->BibleCommentaryView.Visible());
  EXPECT_TRUE(panel->NextCommentaryButton.Visible());
  EXPECT_FALSE(panel->GoToCommentaryButton.Visible());
  EXPECT_FALSE(panel->BibleVerseList.Visible());
  EXPECT_FALSE(panel->BibleBookList.Visible());
  EXPECT_TRUE(panel->BibleBookChooser.Enabled());
  EXPECT_FALSE(panel->BibleFromVerse.Enabled());
  panel->BibleCommentaryMode.SetChecked(false);
  EXPECT_TRUE(panel->BibleVerseList.Visible());
  EXPECT_FALSE(panel->BibleCommentaryView.Visible());
}

TEST_F(BiblePanelTest, EnterGoesToTheEntryAtThatPositionAndTypesNothing) {
  panel->BibleCommentaryMode.SetChecked(true);
  panel->CommentaryEntryNumber.SetText(L"25");
  PressEnter(panel->CommentaryEntryNumber.hwnd());
  // Past the id gap at 4 the 25th entry is number 26.
  EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"26");
  EXPECT_NE(panel->BibleCommentaryView.Text().find(L"رقم 26"), std::wstring::npos);
  EXPECT_EQ(panel->BibleBookChooser.Text(), L"التكوين");
  EXPECT_EQ(panel->BibleChapterChooser.Text(), L"3");
  panel->CommentaryEntryNumber.SetText(L"99");
  PressEnter(panel->CommentaryEntryNumber.hwnd());
  EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"26");
  EXPECT_NE(panel->BibleCommentaryView.Text().find(L"رقم 26"), std::wstring::npos);
}

TEST_F(BiblePanelTest, AChapterChoiceShowsItsFirstEntryPastTheIdGap) {
  panel->BibleCommentaryMode.SetChecked(true);
  panel->BibleBookChooser.SetText(L"الخروج");
  panel->BibleBookChooser.SetText(L"التكوين");
  panel->BibleChapterChooser.SetText(L"3");
  EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"5");
  EXPECT_NE(panel->BibleCommentaryView.Text().find(L"التكوين 3"), std::wstring::npos);
  EXPECT_EQ(panel->BibleChapterChooser.Text(), L"3");
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 0);
  EXPECT_EQ(panel->BibleFromVerse.Count(), 0);
  panel->LastCommentaryButton.Click();
  panel->NextCommentaryButton.Click();
  EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"31");
  panel->FirstCommentaryButton.Click();
  panel->PreviousCommentaryButton.Click();
  EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"1");
}

TEST_F(BiblePanelTest, TheFindButtonReddensTheWordInAnyCaseAndAnEmptyWordNothing) {
  panel->BibleCommentaryMode.SetChecked(true);
  panel->BibleCommentaryView.SetText(L"Light and light, LIGHT.");
  panel->CommentaryFindWord.SetText(L"");
  panel->FindCommentaryButton.Click();
  EXPECT_EQ(panel->BibleCommentaryView.SelLength(), 0);
  panel->CommentaryFindWord.SetText(L"light");
  panel->FindCommentaryButton.Click();
  for (int at : {0, 10, 17}) {
    panel->BibleCommentaryView.SetSelStart(at);
    panel->BibleCommentaryView.SetSelLength(5);
    EXPECT_EQ(panel->BibleCommentaryView.SelColor(), 255) << "at " << at;
  }
  panel->BibleCommentaryView.SetSelStart(6);
  panel->BibleCommentaryView.SetSelLength(3);
  EXPECT_NE(panel->BibleCommentaryView.SelColor(), 255);
}

TEST_F(BiblePanelTest, AGoToOfNoEntryKeepsTheEntryShown) {
  panel->BibleCommentaryMode.SetChecked(true);
  panel->CommentaryEntryNumber.SetText(L"2");
  PressEnter(panel->CommentaryEntryNumber.hwnd());
  ASSERT_EQ(panel->CommentaryEntryNumber.Text(), L"2");
  for (const wchar_t* typed : {L"0", L"-3", L"abc", L"31"}) {
    panel->CommentaryEntryNumber.SetText(typed);
    PressEnter(panel->CommentaryEntryNumber.hwnd());
    EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"2") << typed;
  }
  panel->CommentaryEntryNumber.SetText(L"2.5");
  PressEnter(panel->CommentaryEntryNumber.hwnd());
  EXPECT_EQ(panel->CommentaryEntryNumber.Text(), L"2") << "a half goes to the even position";
}

TEST_F(BiblePanelTest, TheAbbreviationsWindowListsEveryBookAtEachOpening) {
  static std::vector<std::wstring> seen;
  static int rows = 0;
  seen.clear();
  for (int opening = 0; opening < 2; ++opening) {
    SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      HWND window = FindWindowW(nullptr, L"اختصارات");
      HWND list = window ? FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
      rows = list ? static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
      if (list) {
        wchar_t text[64] = {};
        LVITEMW item{};
        item.iSubItem = 3;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(list, LVM_GETITEMTEXTW, 42, reinterpret_cast<LPARAM>(&item));
        seen.push_back(text);
      }
      if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    });
    panel->xyptton14[13].Click();
    EXPECT_EQ(rows, 66);
  }
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"Jn", L"Jn"}));
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
}

}  // namespace
