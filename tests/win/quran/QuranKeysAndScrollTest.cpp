// The page and find boxes' Enter keys, the two verse lists scrolling together, the Bible language switch.
#include "QuranPanelFixture.h"
#include "quran/QuranTexts.h"
#include "ui/MessageLoop.h"

namespace {

// A key press as the message loop delivers it: the key-down, then the character it translates to.
void PressKey(tovimo::ui::Control& box, UINT key) {
  PostMessageW(box.hwnd(), WM_KEYDOWN, key, 1);
  tovimo::ui::PumpPendingMessages();
}

TEST_F(QuranPanelTest, EnterInThePageNumberBoxGoesToThatPage) {
  auto p = controls();
  p.SuraList.SetText(L"البقرة");
  p.PageAndViewButtons[5].Click();  // the page view shows the box
  // The small copy's third page is page 42.
  PressKey(p.QuranPageNumber, '3');
  EXPECT_EQ(p.QuranPageText.Text(), L"الم(1)") << "only Enter moves the page";
  p.QuranPageNumber.SetText(L"3");
  PressKey(p.QuranPageNumber, VK_RETURN);
  EXPECT_EQ(p.QuranPageText.Text(), L"الله لا إله إلا هو الحي القيوم(255)");
  EXPECT_EQ(p.QuranPageNumber.Text(), L"42");
}

TEST_F(QuranPanelTest, EnterInTheFindBoxColoursTheWordRedInTheCommentary) {
  auto p = controls();
  Choose(L"الفاتحة", L"1");
  const std::wstring tafsir = p.TafsirView.Text();
  const int at = static_cast<int>(tafsir.find(L"هنا"));
  ASSERT_GE(at, 0);
  p.TafsirFindWord.SetText(L"هنا");
  PressKey(p.TafsirFindWord, VK_RETURN);
  EXPECT_EQ(p.TafsirFindWord.Text(), L"هنا");
  p.TafsirView.SetSelStart(at);
  p.TafsirView.SetSelLength(3);
  EXPECT_EQ(p.TafsirView.SelColor(), 0x0000FFu);
  p.TafsirView.SetSelStart(0);
  p.TafsirView.SetSelLength(5);
  EXPECT_NE(p.TafsirView.SelColor(), 0x0000FFu);
}

TEST_F(QuranPanelTest, ScrollingEitherVerseListScrollsTheOtherAlong) {
  auto p = controls();
  p.SuraList.SetText(L"البقرة");
  ASSERT_EQ(p.VerseList.Count(), 3);
  // Lists one row high, so the three verses scroll.
  for (tovimo::ui::ListBox* list : {&p.VerseList, &p.AyaNumberList}) {
    auto bounds = list->Bounds();
    bounds.height = 24;
    list->SetBounds(bounds);
  }
  SendMessageW(p.VerseList.hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
  ASSERT_GT(p.VerseList.TopIndex(), 0);
  EXPECT_EQ(p.AyaNumberList.TopIndex(), p.VerseList.TopIndex());
  SendMessageW(p.AyaNumberList.hwnd(), WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(p.VerseList.TopIndex(), p.AyaNumberList.TopIndex());
  EXPECT_LT(p.VerseList.TopIndex(), 2);
}

TEST_F(QuranPanelTest, TheArabicBibleLanguageNamesTheBookColumnAndEmptiesTheSuraCaption) {
  auto& p = *panel;
  auto c = controls();
  c.SuraList.SetText(L"البقرة");
  ASSERT_EQ(c.ChosenSuraCaption.Text(), L"البقرة");
  p.SetBibleLanguage(quran::kEnglishLanguageCode);
  EXPECT_EQ(c.ChosenSuraCaption.Text(), L"البقرة");
  EXPECT_EQ(bookNumColumn, L"");
  p.SetBibleLanguage(quran::kArabicLanguageCode);
  EXPECT_EQ(c.ChosenSuraCaption.Text(), L"");
  EXPECT_EQ(bookNumColumn, L"BookNum");
  EXPECT_EQ(c.SuraList.Text(), L"البقرة") << "the Qur'an lists are left alone";
}

}  // namespace
