/*
 * Checks a rich text control's text, RTF, selection and formatting against a real window.
 * Formatting is written and read through the current selection, so the helpers move the selection
 * first and leave it moved. Two boxes on the same parent let RTF taken from one be loaded into the
 * other, and some tests create a further read-only or hidden box. Positions count a paragraph
 * break as one character, because the box returns a lone \r where \r\n was written.
 */
#include <string>

#include "UiFixture.h"
#include "ui/RichTextBox.h"

using namespace tovimo::ui;

namespace {

class RichTextBoxTest : public UiFixture {
 protected:
  // The base SetUp must run first, since it creates the form whose handle parent() returns.
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(box.Create({.parent = parent(), .bounds = {0, 0, 300, 200}}));
    ASSERT_TRUE(other.Create({.parent = parent(), .bounds = {0, 200, 300, 200}}));
  }
  // The length comes from the text read back, not from the string written, because \r\n shrinks to
  // one character in the box.
  static void SelectAll(RichTextBox& b) {
    b.SetSelStart(0);
    b.SetSelLength(static_cast<int>(b.Text().size()));
  }
  static void Style(RichTextBox& b, COLORREF color, int points, bool bold) {
    SelectAll(b);
    b.SetSelColor(color);
    b.SetSelFontSize(points);
    b.SetSelBold(bold);
  }
  // Selecting one character keeps the answer from being a mix of several formats. The caller's
  // selection is lost.
  static void ExpectStyleAt(RichTextBox& b, int at, COLORREF color, int points, bool bold) {
    b.SetSelStart(at);
    b.SetSelLength(1);
    EXPECT_EQ(b.SelColor(), color) << "at " << at;
    EXPECT_EQ(b.SelFontSize(), points) << "at " << at;
    EXPECT_EQ(b.SelBold(), bold) << "at " << at;
  }

  RichTextBox box;
  RichTextBox other;
};

TEST_F(RichTextBoxTest, WholeRtfRoundTripKeepsTextAndFormatting) {
  box.SetText(L"بسم الله");
  Style(box, 0x0000FF, 12, true);
  std::string rtf = box.Rtf();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  ASSERT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  other.SetRtf(rtf);
  EXPECT_EQ(other.Text(), L"بسم الله");
  ExpectStyleAt(other, 0, 0x0000FF, 12, true);
  // The text has eight characters, so 7 is the last one; together with position 0 this checks both
  // ends of the styled run.
  ExpectStyleAt(other, 7, 0x0000FF, 12, true);
}

TEST_F(RichTextBoxTest, PlainTextIsNeverReadAsRtf) {
  box.SetText(L"{\\rtf1 {\\b x}}");
  EXPECT_EQ(box.Text(), L"{\\rtf1 {\\b x}}");
  // Input without an RTF header is taken as plain text rather than refused, and an empty string
  // empties the box.
  box.SetRtf("not rtf");
  EXPECT_EQ(box.Text(), L"not rtf");
  box.SetRtf("");
  EXPECT_EQ(box.Text(), L"");
}

TEST_F(RichTextBoxTest, SelectionPositionsFollowTheBoxText) {
  box.SetText(L"ab\r\ncd ef");
  std::wstring text = box.Text();
  ASSERT_EQ(text, L"ab\rcd ef");
  // In "ab\rcd ef" the break sits at 2, so "cd" starts at 3 and "ef" at 6.
  box.SetSelStart(3);
  box.SetSelLength(2);
  EXPECT_EQ(box.SelText(), L"cd");
  box.SetSelStart(6);
  // A length past the end is clipped to what remains: 8 characters less a start of 6 leaves 2.
  box.SetSelLength(99);
  EXPECT_EQ(box.SelLength(), 2);
  EXPECT_EQ(box.SelText(), L"ef");
}

TEST_F(RichTextBoxTest, SelTextReplacesSelectionAndLeavesCaretAfterIt) {
  box.SetText(L"abc def");
  box.SetSelStart(4);
  box.SetSelLength(3);
  box.SetSelText(L"{\\rtf1 x}");
  EXPECT_EQ(box.Text(), L"abc {\\rtf1 x}");
  // The four characters of "abc " and the nine inserted ones put the caret at 13. The braces
  // arrive as literal text, not as RTF.
  EXPECT_EQ(box.SelStart(), 13);
  EXPECT_EQ(box.SelLength(), 0);
  box.SetSelStart(0);
  box.SetSelText(L"<");
  EXPECT_EQ(box.Text(), L"<abc {\\rtf1 x}");
  EXPECT_EQ(box.SelStart(), 1);
}

TEST_F(RichTextBoxTest, SelectionRtfAppendsStyledPiecesInOrder) {
  RichTextBox piece;
  ASSERT_TRUE(piece.Create({.parent = parent(), .bounds = {0, 0, 100, 50}, .visible = false}));
  box.SetRtf("");
  struct Part {
    const wchar_t* text;
    COLORREF color;
    int points;
    bool bold;
  };
  const Part parts[] = {{L"[2:255]", 0xFF0000, 10, false}, {L" آية ", 0x008000, 12, true}};
  for (const Part& part : parts) {
    piece.SetText(part.text);
    Style(piece, part.color, part.points, part.bold);
    SelectAll(piece);
    box.SetSelRtf(piece.SelRtf());
    // Moves the caret to the end with nothing selected, so the next piece is appended and replaces
    // nothing.
    box.SetSelStart(static_cast<int>(box.Text().size()));
    box.SetSelLength(0);
  }
  EXPECT_EQ(box.Text(), L"[2:255] آية ");
  ExpectStyleAt(box, 0, 0xFF0000, 10, false);
  // "[2:255]" fills positions 0 to 6 and the second piece opens with a space at 7, so 8 is its
  // first letter.
  ExpectStyleAt(box, 8, 0x008000, 12, true);
}

TEST_F(RichTextBoxTest, ItalicAndUnderlineApplyToTheSelectionOnly) {
  box.SetText(L"one two");
  box.SetSelStart(4);
  box.SetSelLength(3);
  box.SetSelItalic(true);
  box.SetSelUnderline(true);
  EXPECT_TRUE(box.SelItalic());
  EXPECT_TRUE(box.SelUnderline());
  box.SetSelStart(0);
  box.SetSelLength(3);
  EXPECT_FALSE(box.SelItalic());
  EXPECT_FALSE(box.SelUnderline());
}

TEST_F(RichTextBoxTest, ParagraphAlignmentAndDirection) {
  box.SetText(L"سطر أول\r\nسطر ثان");
  SelectAll(box);
  box.SetSelAlignment(RichTextBox::Align::Right);
  box.SetSelRightToLeft(true);
  // The first line fills 0 to 6 and its break is at 7, so 9 lies in the second paragraph. Centring
  // there must leave the first paragraph aligned right.
  box.SetSelStart(9);
  EXPECT_EQ(box.SelAlignment(), RichTextBox::Align::Right);
  EXPECT_TRUE(box.SelRightToLeft());
  EXPECT_NE(box.Rtf().find("\\rtlpar"), std::string::npos);
  box.SetSelAlignment(RichTextBox::Align::Center);
  EXPECT_EQ(box.SelAlignment(), RichTextBox::Align::Center);
  box.SetSelStart(0);
  EXPECT_EQ(box.SelAlignment(), RichTextBox::Align::Right);
}

TEST_F(RichTextBoxTest, DroppingTheOldestParagraphsKeepsTheRestWithItsFormattingAndTheSelectionsPlace) {
  RichTextBox log;
  ASSERT_TRUE(log.Create({.parent = parent(), .bounds = {0, 0, 300, 200}, .readOnly = true}));
  log.SetText(L"one\rtwo\rthree");
  log.SetSelStart(8);
  log.SetSelLength(5);
  log.SetSelColor(0x0000FF);
  log.SetSelStart(9);
  log.SetSelLength(2);
  // The argument is the length to come down to, not a count to remove. The text has 13 characters;
  // dropping "one\r" leaves 9, which fits. The selection moves back by the same 4, from 9 to 5,
  // and still covers "hr".
  log.DropOldestParagraphs(9);
  EXPECT_EQ(log.Text(), L"two\rthree");
  EXPECT_EQ(log.SelStart(), 5);
  EXPECT_EQ(log.SelText(), L"hr");
  EXPECT_EQ(log.SelColor(), 0x0000FFu);
  log.DropOldestParagraphs(2);  // the last paragraph stays whole
  EXPECT_EQ(log.Text(), L"three");
  EXPECT_EQ(log.SelStart(), 1);
  EXPECT_EQ(log.SelText(), L"hr");
  log.SetSelStart(5);
  // Text written from code goes in even though the box is read-only for the user.
  log.SetSelText(L"\rfour");
  // The ten characters are already within 100, so nothing is dropped.
  log.DropOldestParagraphs(100);
  EXPECT_EQ(log.Text(), L"three\rfour");
}

TEST_F(RichTextBoxTest, TextBeyondTheDefaultLimitIsKept) {
  // Each piece is ten characters, so the loop stops at exactly 100000. It uses a lone \r because
  // that is what Text returns, which lets the two strings be compared directly.
  std::wstring longText;
  while (longText.size() < 100000) longText += L"كلمة word\r";
  RichTextBox hidden;
  ASSERT_TRUE(hidden.Create({.parent = parent(), .bounds = {0, 0, 300, 200}, .visible = false}));
  hidden.SetText(longText);
  EXPECT_EQ(hidden.Text(), longText);
}

}  // namespace
