// Posts composed here reach the chat-client stand-in with their formatting, and outside text arrives as typed.
#include <gtest/gtest.h>

#include "bridge/client/CodePage1256.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/gradient/GradientText.h"
#include "bridge/gradient/RenderTaggedText.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "posting/composer/FreeComposer.h"
#include "posting/styles/ApplyPostStyle.h"
#include "support/StandInFixture.h"
#include "support/controls/FreeComposerControls.h"
#include "ui/Form.h"

namespace bridge {
namespace {

struct Piece {
  std::wstring text;
  posting::PostStyle style;
};

class DeliveryTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    ASSERT_TRUE(form.Create(tovimo::ui::Form::CreateArgs{}));
    ASSERT_TRUE(buffers.Create(form.hwnd()));
  }

  // Decodes the box's RTF bytes from code page 1256 into wide text before posting, and passes on
  // whether the post succeeded.
  bool Post(const std::wstring& title, tovimo::ui::RichTextBox& box) {
    return PostToRoom(state, title, FromCodePage1256(box.Rtf()));
  }

  // The format the stand-in recorded for the character at position.
  static fakeclient::Run RunAt(const fakeclient::PostRecord& post, int position) {
    for (const fakeclient::Run& run : post.runs)
      if (position >= run.start && position < run.start + run.length) return run;
    // A function that returns a value cannot use ASSERT, so the failure is recorded and the caller
    // goes on with a default run.
    ADD_FAILURE() << "no run at " << position;
    return {};
  }

  // Declared before the buffers, so it is destroyed after the boxes created on its window.
  tovimo::ui::Form form;
  CompositionBuffers buffers;
};

TEST_F(DeliveryTest, APostOfThreeStyledPiecesKeepsEachPiecesStyle) {
  const auto title = OpenAttachedRoom(L"Styled");
  const Piece pieces[] = {
      {L"[الفاتحة:1]", {0x82F9C9, L"12", true, false, false}},
      {L"[nick {\\b}<i>]", {0xFF0000, L"8", false, true, true}},
      {L"[بسم الله الرحمن الرحيم]", {255, L"10", false, false, false}},
  };
  // The boxes stand in the same order as the pieces, since one index serves both.
  tovimo::ui::RichTextBox* boxes[] = {&buffers.SuraPieceBuffer, &buffers.VerseNumberPieceBuffer,
                                      &buffers.VerseTextPieceBuffer};
  buffers.PostBuffer.SetText(L"");
  std::wstring joined;
  for (int i = 0; i < 3; ++i) {
    boxes[i]->SetText(pieces[i].text);
    SelectWholeText(*boxes[i]);
    posting::ApplyPostStyle(*boxes[i], pieces[i].style);
    AppendRichText(buffers.PostBuffer, *boxes[i]);
    joined += pieces[i].text;
  }
  ASSERT_TRUE(Post(title, buffers.PostBuffer));

  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, joined);
  int start = 0;
  for (const Piece& piece : pieces) {
    // Both ends of a piece are checked, so a style that spills over by one character is caught.
    // The first piece has 11 characters and is checked at 0 and 10; the next begins at 11.
    for (int at : {start, start + static_cast<int>(piece.text.size()) - 1}) {
      const fakeclient::Run run = RunAt(posts[0], at);
      EXPECT_EQ(run.colour, piece.style.colour) << at;
      EXPECT_EQ(run.size, std::stoi(piece.style.sizeText)) << at;
      EXPECT_EQ(run.bold, piece.style.bold) << at;
      EXPECT_EQ(run.italic, piece.style.italic) << at;
      EXPECT_EQ(run.underline, piece.style.underline) << at;
    }
    start += static_cast<int>(piece.text.size());
  }
}

TEST_F(DeliveryTest, AGradientReplyWithTagAndRtfMarksInTheNickIsPostedVerbatim) {
  const auto title = OpenAttachedRoom(L"Gradient");
  // The nick ends in an unclosed "<", which makes RenderTaggedText fail when it is read as markup.
  // The gradient step must therefore pass such marks on as literal text.
  const std::wstring reply = L"أهلا بك يا {\\b}<i>nick<";
  ASSERT_TRUE(RenderTaggedText(buffers.PostBuffer, MakeGradientText(0x00FF00, 255, reply)));
  ASSERT_TRUE(Post(title, buffers.PostBuffer));
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, reply);
  // Had the marks been interpreted, they would show up as bold or italic runs.
  for (const fakeclient::Run& run : posts[0].runs) EXPECT_FALSE(run.italic || run.bold) << "run at " << run.start;
  // The last character carries exactly the gradient's end colour.
  EXPECT_EQ(RunAt(posts[0], static_cast<int>(reply.size()) - 1).colour, 255);
}

// Replaces the direct call to Post with a real composer, whose delivery callback posts to the room
// named by chooserText.
class ComposerDeliveryTest : public DeliveryTest {
 protected:
  void MakeComposer() {
    posting::FreeComposer::CreateArgs args;
    args.parent = form.hwnd();
    args.boxBounds = {0, 0, 300, 60};
    args.buttonBounds = {0, 70, 80, 24};
    // The title is read when a post is sent, not when the composer is made. The tests below show
    // the box emptied after a successful delivery and left alone after a failed one.
    args.deliver = [this](const std::string& rtf) { return PostToRoom(state, chooserText, FromCodePage1256(rtf)); };
    ASSERT_TRUE(composer.Create(args));
  }

  posting::FreeComposer composer;
  support::FreeComposerControls controls{composer};
  std::wstring chooserText;
};

TEST_F(ComposerDeliveryTest, EnterPostsTheComposersTextWithItsColourAndEmptiesIt) {
  chooserText = OpenAttachedRoom(L"Composer");
  MakeComposer();
  controls.QuickSendBox.SetText(L"سلام (Y)");
  SelectWholeText(controls.QuickSendBox);
  controls.QuickSendBox.SetSelColor(0xFF0000);
  controls.QuickSendBox.SetSelFontSize(12);
  // Character 13 is Enter. SendMessageW returns only after the box has handled it, so the result
  // can be read straight away.
  SendMessageW(controls.QuickSendBox.hwnd(), WM_CHAR, 13, 1);
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"سلام (Y)");
  EXPECT_EQ(RunAt(posts[0], 0).colour, 0xFF0000);
  EXPECT_EQ(RunAt(posts[0], 0).size, 12);
  EXPECT_EQ(controls.QuickSendBox.Text(), L"");
}

TEST_F(ComposerDeliveryTest, WithoutAnAttachedRoomTheTextStaysInTheComposer) {
  chooserText = RoomTitle(L"NotAttached");
  // The room exists in the client but is never attached, so delivery has to fail although the
  // title is valid.
  client.OpenRoom(chooserText);
  MakeComposer();
  controls.QuickSendBox.SetText(L"draft");
  controls.QuickSendButton.Click();
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_EQ(controls.QuickSendBox.Text(), L"draft");
}

}  // namespace
}  // namespace bridge
