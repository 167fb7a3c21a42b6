/*
 * Builds one post out of three separately styled rich-text pieces and checks that every piece
 * keeps its own colour, size and style, in the post box and again after the post's RTF is loaded
 * into another box. Compose and ExpectPiecesIn both walk the same table in order, so the offsets
 * match only while the pieces are appended in table order.
 */
#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "posting/styles/ApplyPostStyle.h"

namespace bridge {
namespace {

struct Piece {
  std::wstring text;
  posting::PostStyle style;
};

// The three styled pieces of a verse post, built as the senders build them.
const Piece kPieces[] = {
    {L"[الفاتحة:1]", {0x82F9C9, L"12", true, false, false}},
    {L"{\\b}<i>", {0xFF0000, L"8", false, true, true}},
    {L"[بسم الله]", {255, L"10", false, false, false}},
};

class ComposeFixture : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    ASSERT_TRUE(buffers.Create(form.hwnd()));
  }

  void Compose() {
    tovimo::ui::RichTextBox* boxes[] = {&buffers.SuraPieceBuffer, &buffers.VerseNumberPieceBuffer,
                                        &buffers.VerseTextPieceBuffer};
    // Appending adds to what the box holds, so it has to start empty.
    buffers.PostBuffer.SetText(L"");
    for (int i = 0; i < 3; ++i) {
      boxes[i]->SetText(kPieces[i].text);
      // The style is applied to the selection, so the whole piece must be selected after its text
      // is set.
      SelectWholeText(*boxes[i]);
      posting::ApplyPostStyle(*boxes[i], kPieces[i].style);
      AppendRichText(buffers.PostBuffer, *boxes[i]);
    }
  }

  void ExpectPiecesIn(tovimo::ui::RichTextBox& box) {
    std::wstring joined;
    for (const Piece& piece : kPieces) joined += piece.text;
    // The offsets below are sums of piece lengths and mean nothing if the text differs. The seven
    // characters of the second piece, RTF and tag marks included, must arrive as plain text.
    ASSERT_EQ(box.Text(), joined);
    int start = 0;
    for (const Piece& piece : kPieces) {
      const int length = static_cast<int>(piece.text.size());
      Select(box, start, length);
      EXPECT_EQ(box.SelColor(), static_cast<COLORREF>(piece.style.colour)) << start;
      EXPECT_EQ(box.SelFontSize(), std::stoi(piece.style.sizeText)) << start;
      EXPECT_EQ(box.SelBold(), piece.style.bold) << start;
      EXPECT_EQ(box.SelItalic(), piece.style.italic) << start;
      EXPECT_EQ(box.SelUnderline(), piece.style.underline) << start;
      start += length;
    }
  }

  CompositionBuffers buffers;
};

TEST_F(ComposeFixture, PiecesKeepTheirOwnStyles) {
  Compose();
  // Appending leaves an empty selection at the end of the post.
  EXPECT_EQ(buffers.PostBuffer.SelStart(), static_cast<int>(buffers.PostBuffer.Text().size()));
  EXPECT_EQ(buffers.PostBuffer.SelLength(), 0);
  ExpectPiecesIn(buffers.PostBuffer);
}

TEST_F(ComposeFixture, ThePostsRtfCarriesThePiecesIntoAnotherBox) {
  Compose();
  tovimo::ui::RichTextBox copy;
  MakeBox(copy);
  copy.SetRtf(buffers.PostBuffer.Rtf());
  ExpectPiecesIn(copy);
}

TEST_F(ComposeFixture, ASizeOtherThanEightTenOrTwelveLeavesTheSize) {
  tovimo::ui::RichTextBox& box = buffers.SuraPieceBuffer;
  box.SetText(L"x");
  SelectWholeText(box);
  box.SetSelFontSize(12);
  // Size 9 is skipped and the 12 set above remains, while the colour of the same style is still
  // applied.
  posting::ApplyPostStyle(box, {255, L"9", false, false, false});
  EXPECT_EQ(box.SelFontSize(), 12);
  EXPECT_EQ(box.SelColor(), 255u);
}

}  // namespace
}  // namespace bridge
