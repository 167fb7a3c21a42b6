/*
 * Renders tag markup, written by hand or made by MakeGradientText, into a rich-text box and reads
 * the text and its format back one selection at a time. Tags must vanish from the text and only
 * change the format, while marks inside a gradient's source text must stay visible.
 */
#include "bridge/gradient/RenderTaggedText.h"

#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "bridge/gradient/GradientText.h"

namespace bridge {
namespace {

class RenderFixture : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    MakeBox(box);
  }
  tovimo::ui::RichTextBox box;
};

TEST_F(RenderFixture, BoldTagsSwitchBoldOnAndOff) {
  ASSERT_TRUE(RenderTaggedText(box, L"<B>x</B>y"));
  EXPECT_EQ(box.Text(), L"xy");
  // The caret counts visible characters only: two remain once the tags are gone.
  EXPECT_EQ(box.SelStart(), 2);
  Select(box, 0, 1);
  EXPECT_TRUE(box.SelBold());
  Select(box, 1, 1);
  EXPECT_FALSE(box.SelBold());
  EXPECT_EQ(box.SelFontSize(), 10);
  EXPECT_EQ(box.SelColor(), 0u);
}

TEST_F(RenderFixture, GradientExampleShowsItsColours) {
  box.SetText(L"previous content");
  ASSERT_TRUE(RenderTaggedText(box, MakeGradientText(255, 0xFF0000, L"abcdefghij")));
  ASSERT_EQ(box.Text(), L"abcdefghij");
  const struct {
    int start, length;
    COLORREF colour;
  } pieces[] = {{0, 1, 0x1A00E6}, {1, 2, 0x4C00B2}, {3, 2, 0x800080}, {5, 2, 0xB2004C}, {7, 3, 0xFF0000}};
  // Each piece takes the colour at its last character. The second ends at character 3 of 10, so
  // blue is 255 * 0.3 = 76.5, giving 0x4C, and red is 178.5, giving 0xB2; halves go to the even
  // number.
  for (const auto& piece : pieces) {
    Select(box, piece.start, piece.length);
    EXPECT_EQ(box.SelColor(), piece.colour) << piece.start;
  }
}

TEST_F(RenderFixture, AnUnclosedTagStopsWithAnErrorAfterTheTextBeforeIt) {
  // The failure keeps what was already rendered: "ab" stays and nothing from the "<" onwards
  // appears.
  EXPECT_FALSE(RenderTaggedText(box, L"ab<c"));
  EXPECT_EQ(box.Text(), L"ab");
}

TEST_F(RenderFixture, FontFaceTagSetsTheFont) {
  ASSERT_TRUE(RenderTaggedText(box, L"<i><font face=\"tahoma\">x"));
  Select(box, 0, 1);
  EXPECT_TRUE(box.SelItalic());
  EXPECT_NE(box.SelRtf().find("tahoma"), std::string::npos);
}

TEST_F(RenderFixture, ANickWithTagAndRtfMarksArrivesVerbatim) {
  const std::wstring reply = L"أهلا {\\b}<i>nick< يا";
  ASSERT_TRUE(RenderTaggedText(box, MakeGradientText(0x00FF00, 255, reply)));
  EXPECT_EQ(box.Text(), reply);
  for (int i = 0; i < static_cast<int>(reply.size()); ++i) {
    Select(box, i, 1);
    EXPECT_FALSE(box.SelItalic() || box.SelBold()) << i;
  }
  // The RTF a post is made of shows the same text again.
  tovimo::ui::RichTextBox copy;
  MakeBox(copy);
  copy.SetRtf(box.Rtf());
  EXPECT_EQ(copy.Text(), reply);
}

}  // namespace
}  // namespace bridge
