// A click on a node shows its hadith with the honorific red and the commentary coloured.
#include "HadithPanelFixture.h"
#include "hadith/HadithTexts.h"
#include "posting/styles/ToolTips.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

TEST_F(HadithPanelTest, AHadithOfTheFirstCollectionShowsEveryFieldAndItsColours) {
  StartUp();
  panel->HideCommentaryDiacritics.SetChecked(true);
  const int before = resets;
  Click(L"F5");
  EXPECT_EQ(resets, before + 1);
  auto& text = panel->HadithText;
  EXPECT_NE(text.Text().find(L"الحديث 5 من صحيح البخاري"), std::wstring::npos);
  EXPECT_EQ(panel->HadithNumber.Text(), L"5");
  EXPECT_EQ(panel->HadithChapter.Text(), L"باب تجريبي 5");
  EXPECT_EQ(panel->HadithKitab.Text(), L"كتاب تجريبي 2 من صحيح البخاري");
  EXPECT_EQ(panel->HadithSource.Text(), hadith::kTitleB1);
  EXPECT_EQ(panel->HadithGrade.Text(), hadith::kGradeB1);
  EXPECT_EQ(panel->HadithGrader.Text(), hadith::kCompilerB1);
  EXPECT_EQ(panel->HadithCommentaryTitle.Text(), hadith::kCommentaryB1);
  EXPECT_EQ(panel->HadithCollectionTitle.Text(), L"باب تجريبي 5");
  EXPECT_FALSE(panel->HideCommentaryDiacritics.Checked());
  EXPECT_EQ(text.SelStart(), 0);
  EXPECT_EQ(text.SelLength(), 0);
  const int honorific = static_cast<int>(text.Text().find(hadith::kHonorific));
  ASSERT_GE(honorific, 0);
  EXPECT_EQ(ColourAt(text, honorific), kRed);
  EXPECT_EQ(ColourAt(text, honorific + 17), kRed);
  EXPECT_NE(ColourAt(text, 0), kRed);

  auto& view = panel->CommentaryView;
  const std::wstring commentary = view.Text();
  EXPECT_EQ(commentary.find_first_of(L"#@"), std::wstring::npos);
  const int marked = static_cast<int>(commentary.find(L"عبارة مميزة"));
  ASSERT_GE(marked, 0);
  EXPECT_EQ(ColourAt(view, marked), kRed);
  EXPECT_EQ(ColourAt(view, marked + 10), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(commentary.find(L"تمهيد"))), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(commentary.find(L"ثم تتمة"))), kRed);
  EXPECT_NE(commentary.find(L"قَالَ"), std::wstring::npos);
  view.SetSelStart(0);
  EXPECT_TRUE(view.SelRightToLeft());
  EXPECT_EQ(view.SelAlignment(), tovimo::ui::RichTextBox::Align::Right);
  EXPECT_EQ(posting::ToolTipText(panel->toolTips(), panel->HadithNumber.hwnd()), L"5");
  EXPECT_EQ(posting::ToolTipText(panel->toolTips(), panel->HadithGrade.hwnd()), hadith::kGradeB1);
}

TEST_F(HadithPanelTest, HidingTheDiacriticsColoursTheBracketsAndShowingThemRestoresTheMarks) {
  StartUp();
  Click(L"F1");
  auto& view = panel->CommentaryView;
  panel->HideCommentaryDiacritics.SetChecked(true);
  std::wstring bare = view.Text();
  EXPECT_EQ(bare.find_first_of(L"\u0652\u064E\u064B\u0650\u064D\u064F\u064C\u0651"), std::wstring::npos);
  EXPECT_NE(bare.find(L"قال"), std::wstring::npos);
  const int bracket = static_cast<int>(bare.find(L"(بيان"));
  EXPECT_EQ(ColourAt(view, bracket), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(bare.find(L"عبارة مميزة"))), kRed);
  EXPECT_EQ(view.SelStart(), 0);
  panel->HideCommentaryDiacritics.SetChecked(false);
  std::wstring marked = view.Text();
  EXPECT_NE(marked.find(L"قَالَ"), std::wstring::npos);
  EXPECT_EQ(ColourAt(view, static_cast<int>(marked.find(L"عبارة مميزة"))), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(marked.find(L"(بيان"))), kRed);
}

TEST_F(HadithPanelTest, RootAndKitabClicksShowOnlyTheNodeText) {
  StartUp();
  Click(L"F1");
  for (const wchar_t* key : {L"G2", L"Main"}) {
    const int before = resets;
    Click(key);
    EXPECT_EQ(resets, before + 1) << key;
    EXPECT_EQ(panel->HadithCollectionTitle.Text(), panel->HadithTree.Text(key));
    EXPECT_EQ(panel->HadithText.Text(), L"");
    EXPECT_EQ(panel->HadithNumber.Text(), L"");
    EXPECT_EQ(panel->HadithSource.Text(), L"");
    EXPECT_EQ(panel->HadithKitab.Text(), L"");
    EXPECT_EQ(panel->CommentaryView.Text(), L"");
    EXPECT_EQ(posting::ToolTipText(panel->toolTips(), panel->HadithNumber.hwnd()), L"");
  }
}

TEST_F(HadithPanelTest, GradedEditionsGiveTheGradeAndOtherCollectionsResetNothing) {
  Choose(4);
  Click(L"F1");
  EXPECT_EQ(panel->HadithGrade.Text(), L"صحيح (تخريج تجريبي)");
  EXPECT_EQ(panel->HadithGrader.Text(), hadith::GraderNameA);
  EXPECT_EQ(panel->HadithSource.Text(), hadith::kTitleB3);
  Click(L"F2");
  EXPECT_EQ(panel->HadithGrade.Text(), L"");
  EXPECT_EQ(panel->HadithNumber.Text(), L"2");
  EXPECT_FALSE(panel->CommentaryView.Text().empty());
  EXPECT_EQ(resets, 0);

  Choose(10);
  Click(L"F3");
  EXPECT_EQ(panel->HadithSource.Text(), hadith::kSourceCaptionB9);
  EXPECT_EQ(panel->HadithGrade.Text(), L"ضعيف (تخريج تجريبي)");
  EXPECT_EQ(panel->HadithGrader.Text(), hadith::GraderNameB);
  EXPECT_EQ(panel->HadithCommentaryTitle.Text(), L"");
  EXPECT_EQ(panel->CommentaryView.Text(), L"");

  Choose(8);
  Click(L"Main");
  EXPECT_EQ(panel->HadithCollectionTitle.Text(), hadith::kTitleB8);
  EXPECT_EQ(panel->HadithText.Text(), L"");
  EXPECT_EQ(resets, 0);
}

}  // namespace
