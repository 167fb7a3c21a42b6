/*
 * Checks the two routines that fill and mark a rich-text box: ColorWords, which colours every hit
 * of a word and moves the selection only when there is one, and SetTxt, which replaces the content
 * with plain text laid out right to left. Results are read back by selecting characters, so a test
 * that checks the selection a routine leaves must do so before any such reading.
 */
#include "bridge/richtext/RichTextRoutines.h"

#include <gtest/gtest.h>

#include <vector>

#include "BoxFixture.h"

namespace bridge {
namespace {

constexpr COLORREF kBlack = 0;
constexpr COLORREF kRed = 255;

struct ColourCase {
  const wchar_t* text;
  const wchar_t* word;
  const char* colouredMask;  // 'x' under every character that ends up red
};

class ColorWordsTable : public BoxFixture, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColorWordsTable, ColoursEveryOccurrenceIgnoringCase) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  box.SetText(GetParam().text);
  ColorWords(box, GetParam().word, kRed);
  const std::string mask = GetParam().colouredMask;
  // The mask is as long as the text; any mark other than x, a space included, expects black.
  for (int i = 0; i < static_cast<int>(mask.size()); ++i) {
    Select(box, i, 1);
    EXPECT_EQ(box.SelColor(), mask[static_cast<size_t>(i)] == 'x' ? kRed : kBlack) << "character " << i;
  }
}

// In "aaab" the word "aa" is hit at 0 and again at 1, so overlapping hits count and three
// characters turn red. An empty word colours nothing.
INSTANTIATE_TEST_SUITE_P(Words, ColorWordsTable,
                         ::testing::Values(ColourCase{L"abc Abc ABC", L"ABC", "xxx xxx xxx"},
                                           ColourCase{L"aaab", L"aa", "xxx."},
                                           ColourCase{L"abc", L"", "..."},
                                           ColourCase{L"قال الله", L"الله", "....xxxx"}));

TEST_F(BoxFixture, ColorWordsWithoutAHitLeavesTextAndSelection) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  box.SetText(L"hello world");
  Select(box, 2, 3);
  ColorWords(box, L"xyz", kRed);
  EXPECT_EQ(box.Text(), L"hello world");
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 3);
}

TEST_F(BoxFixture, ColorWordsLeavesTheLastOccurrenceSelected) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  box.SetText(L"one two one");
  ColorWords(box, L"ONE", kRed);
  // The second "one" starts at 8, after "one", a space, "two" and another space.
  EXPECT_EQ(box.SelStart(), 8);
  EXPECT_EQ(box.SelLength(), 3);
}

TEST_F(BoxFixture, ColorWordsReachesTheEndOfALongBox) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  // In paragraphs, as book pages come: Wine's control rewraps one huge paragraph in quadratic time.
  std::wstring text;
  while (text.size() < 100000) text += L"lorem ipsum dolor sit amet, consectetur adipiscing elit\r";
  // Cut to an exact length so that the second word below ends on the very last character. Both
  // replacements swap three characters for three and keep that length.
  text.resize(100000);
  text.replace(5, 3, L"Key");
  text.replace(99997, 3, L"kEY");
  box.SetText(text);
  ColorWords(box, L"key", kRed);
  for (int start : {5, 99997}) {
    Select(box, start, 3);
    EXPECT_EQ(box.SelColor(), kRed) << start;
  }
  // The character just before the last hit must stay black, which would reveal an offset that
  // drifts over a long text.
  Select(box, 99996, 1);
  EXPECT_EQ(box.SelColor(), kBlack);
}

TEST_F(BoxFixture, SetTxtOfAnEmptyTextLeavesTheBoxEmpty) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  box.SetText(L"old");
  SetTxt(box, L"");
  EXPECT_EQ(box.Text(), L"");
  EXPECT_EQ(box.SelStart(), 0);
}

TEST_F(BoxFixture, SetTxtShowsArabicRightToLeft) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  const std::wstring text = L"بسم الله\rالرحمن الرحيم";
  SetTxt(box, text);
  EXPECT_EQ(box.Text(), text);
  const std::string rtf = box.Rtf();
  // A left-to-right mark on a character run or a paragraph would override the right-to-left
  // layout.
  EXPECT_EQ(rtf.find("\\ltrch"), std::string::npos);
  EXPECT_EQ(rtf.find("\\ltrpar"), std::string::npos);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 0);
  // The first paragraph is 8 characters plus its break, so the second starts at 9.
  for (int paragraphStart : {0, 9}) {
    Select(box, paragraphStart, 1);
    EXPECT_EQ(box.SelAlignment(), tovimo::ui::RichTextBox::Align::Right);
    EXPECT_TRUE(box.SelRightToLeft());
  }
}

TEST_F(BoxFixture, SetTxtDropsTheFormatOfWhatTheBoxShowedBefore) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  box.SetText(L"old text");
  // The old text is given the opposite of each format checked below, so anything carried over into
  // the new text shows.
  SelectWholeText(box);
  box.SetSelColor(kRed);
  box.SetSelBold(true);
  box.SetSelAlignment(tovimo::ui::RichTextBox::Align::Left);
  box.SetSelRightToLeft(false);
  SetTxt(box, L"نص\rجديد");
  EXPECT_EQ(box.Text(), L"نص\rجديد");
  // Two letters and a break put the second paragraph at 3, so both paragraphs are checked.
  for (int at : {0, 3}) {
    Select(box, at, 2);
    EXPECT_EQ(box.SelColor(), kBlack) << at;
    EXPECT_FALSE(box.SelBold()) << at;
    EXPECT_EQ(box.SelAlignment(), tovimo::ui::RichTextBox::Align::Right) << at;
    EXPECT_TRUE(box.SelRightToLeft()) << at;
  }
}

TEST_F(BoxFixture, SetTxtKeepsRtfMarksOfTheTextAsPlainText) {
  tovimo::ui::RichTextBox box;
  MakeBox(box);
  // Loaded as RTF, these braces and control words would vanish or change the format; they must
  // come back unchanged.
  const std::wstring text = L"{\\b nick} \\ltrch";
  SetTxt(box, text);
  EXPECT_EQ(box.Text(), text);
}

}  // namespace
}  // namespace bridge
