// A click on a node shows its hadith with the honorific red and the commentary coloured.
#include "HadithPanelFixture.h"
#include "hadith/HadithTexts.h"
#include "posting/styles/ToolTips.h"

namespace {

// Clicks hadith, kitab and root nodes and checks the fields, tool tips, character colours and
// paging resets that follow. Positions are searched in the text as the box shows it and handed to
// ColourAt, which selects one character and then puts the selection start back to 0. Checks that a
// click itself leaves the caret at the start must therefore come before the first colour is read.
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST_F(HadithPanelTest, AHadithOfTheFirstCollectionShowsEveryFieldAndItsColours) {
  StartUp();
  // Ticked beforehand so that the check further down can see the click clear it.
  controls().HideCommentaryDiacritics.SetChecked(true);
  // Resets are compared with the count before the click, so the start-up's own calls do not
  // matter.
  const int before = resets;
  Click(L"F5");
  EXPECT_EQ(resets, before + 1);
  auto& text = controls().HadithText;
  EXPECT_NE(text.Text().find(L"الحديث 5 من صحيح البخاري"), std::wstring::npos);
  EXPECT_EQ(controls().HadithNumber.Text(), L"5");
  EXPECT_EQ(controls().HadithChapter.Text(), L"باب تجريبي 5");
  EXPECT_EQ(controls().HadithKitab.Text(), L"كتاب تجريبي 2 من صحيح البخاري");
  EXPECT_EQ(controls().HadithSource.Text(), hadith::kTitleB1);
  EXPECT_EQ(controls().HadithGrade.Text(), hadith::kGradeB1);
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::kCompilerB1);
  EXPECT_EQ(controls().HadithCommentaryTitle.Text(), hadith::kCommentaryB1);
  EXPECT_EQ(controls().HadithCollectionTitle.Text(), L"باب تجريبي 5");
  EXPECT_FALSE(controls().HideCommentaryDiacritics.Checked());
  EXPECT_EQ(text.SelStart(), 0);
  EXPECT_EQ(text.SelLength(), 0);
  const int honorific = static_cast<int>(text.Text().find(hadith::kHonorific));
  ASSERT_GE(honorific, 0);
  EXPECT_EQ(ColourAt(text, honorific), kRed);
  // Seventeen characters past the first is still red, so the colour covers the phrase and not just
  // its beginning.
  EXPECT_EQ(ColourAt(text, honorific + 17), kRed);
  EXPECT_NE(ColourAt(text, 0), kRed);

  auto& view = controls().CommentaryView;
  const std::wstring commentary = view.Text();
  // The signs # and @ must not reach the view. Positions are taken from the text without them, so
  // the colours have to match the shown characters.
  EXPECT_EQ(commentary.find_first_of(L"#@"), std::wstring::npos);
  const int marked = static_cast<int>(commentary.find(L"عبارة مميزة"));
  ASSERT_GE(marked, 0);
  EXPECT_EQ(ColourAt(view, marked), kRed);
  // The phrase has 11 characters, so offset 10 is its last; the next two checks look at text
  // before and after it.
  EXPECT_EQ(ColourAt(view, marked + 10), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(commentary.find(L"تمهيد"))), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(commentary.find(L"ثم تتمة"))), kRed);
  EXPECT_NE(commentary.find(L"قَالَ"), std::wstring::npos);
  // Direction and alignment are read at the selection, so the caret is set on the first paragraph.
  view.SetSelStart(0);
  EXPECT_TRUE(view.SelRightToLeft());
  EXPECT_EQ(view.SelAlignment(), tovimo::ui::RichTextBox::Align::Right);
  EXPECT_EQ(posting::ToolTipText(controls().toolTips, controls().HadithNumber.hwnd()), L"5");
  EXPECT_EQ(posting::ToolTipText(controls().toolTips, controls().HadithGrade.hwnd()), hadith::kGradeB1);
}

TEST_F(HadithPanelTest, HidingTheDiacriticsColoursTheBracketsAndShowingThemRestoresTheMarks) {
  StartUp();
  Click(L"F1");
  auto& view = controls().CommentaryView;
  controls().HideCommentaryDiacritics.SetChecked(true);
  std::wstring bare = view.Text();
  // These are the eight marks U+064B to U+0652; none may remain, while the bare letters of the
  // word must still be found.
  EXPECT_EQ(bare.find_first_of(L"\u0652\u064E\u064B\u0650\u064D\u064F\u064C\u0651"), std::wstring::npos);
  EXPECT_NE(bare.find(L"قال"), std::wstring::npos);
  // Removing marks shifts the characters, so positions are searched afresh in each version of the
  // text. Red also changes place: on the bracket while the marks are hidden, on the marked phrase
  // while they are shown.
  const int bracket = static_cast<int>(bare.find(L"(بيان"));
  EXPECT_EQ(ColourAt(view, bracket), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(bare.find(L"عبارة مميزة"))), kRed);
  EXPECT_EQ(view.SelStart(), 0);
  controls().HideCommentaryDiacritics.SetChecked(false);
  std::wstring marked = view.Text();
  EXPECT_NE(marked.find(L"قَالَ"), std::wstring::npos);
  EXPECT_EQ(ColourAt(view, static_cast<int>(marked.find(L"عبارة مميزة"))), kRed);
  EXPECT_NE(ColourAt(view, static_cast<int>(marked.find(L"(بيان"))), kRed);
}

TEST_F(HadithPanelTest, RootAndKitabClicksShowOnlyTheNodeText) {
  StartUp();
  Click(L"F1");
  // A hadith was shown first, so the empty fields come from the click on the node. The kitab is
  // clicked before the root, and each click must reset exactly once.
  for (const wchar_t* key : {L"G2", L"Main"}) {
    const int before = resets;
    Click(key);
    EXPECT_EQ(resets, before + 1) << key;
    EXPECT_EQ(controls().HadithCollectionTitle.Text(), controls().HadithTree.Text(key));
    EXPECT_EQ(controls().HadithText.Text(), L"");
    EXPECT_EQ(controls().HadithNumber.Text(), L"");
    EXPECT_EQ(controls().HadithSource.Text(), L"");
    EXPECT_EQ(controls().HadithKitab.Text(), L"");
    EXPECT_EQ(controls().CommentaryView.Text(), L"");
    EXPECT_EQ(posting::ToolTipText(controls().toolTips, controls().HadithNumber.hwnd()), L"");
  }
}

TEST_F(HadithPanelTest, GradedEditionsGiveTheGradeAndOtherCollectionsResetNothing) {
  Choose(4);
  Click(L"F1");
  EXPECT_EQ(controls().HadithGrade.Text(), L"صحيح (تخريج تجريبي)");
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameA);
  EXPECT_EQ(controls().HadithSource.Text(), hadith::kTitleB3);
  Click(L"F2");
  // A hadith without a grade still shows its number and commentary.
  EXPECT_EQ(controls().HadithGrade.Text(), L"");
  EXPECT_EQ(controls().HadithNumber.Text(), L"2");
  EXPECT_FALSE(controls().CommentaryView.Text().empty());
  // The absolute count works here because the test never calls StartUp: neither the choice nor the
  // clicks have asked for a reset.
  EXPECT_EQ(resets, 0);

  Choose(10);
  Click(L"F3");
  // The source field is compared with a caption constant separate from the tree title that this
  // collection's root carries.
  EXPECT_EQ(controls().HadithSource.Text(), hadith::kSourceCaptionB9);
  EXPECT_EQ(controls().HadithGrade.Text(), L"ضعيف (تخريج تجريبي)");
  EXPECT_EQ(controls().HadithGrader.Text(), hadith::GraderNameB);
  EXPECT_EQ(controls().HadithCommentaryTitle.Text(), L"");
  EXPECT_EQ(controls().CommentaryView.Text(), L"");

  // This collection has no node but its root, so the root is what can be clicked.
  Choose(8);
  Click(L"Main");
  EXPECT_EQ(controls().HadithCollectionTitle.Text(), hadith::kTitleB8);
  EXPECT_EQ(controls().HadithText.Text(), L"");
  EXPECT_EQ(resets, 0);
}

}  // namespace
