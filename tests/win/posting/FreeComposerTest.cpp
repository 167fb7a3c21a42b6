/*
 * Checks how a composer turns the content of its rich text box into a post. Enter and the send
 * button both hand the box's RTF to the deliver callback, whose result says whether the post went
 * out and so whether the box is emptied. The fixture's callback keeps every RTF it gets and
 * answers with roomAttached, which a test sets to false to make the post fail. Emoticons are
 * inserted by number at the caret.
 */
#include "posting/composer/FreeComposer.h"

#include <gtest/gtest.h>

#include <vector>

#include "BoxFixture.h"
#include "support/controls/FreeComposerControls.h"

namespace posting {
namespace {

class ComposerFixture : public bridge::BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    FreeComposer::CreateArgs args;
    args.parent = form.hwnd();
    args.boxBounds = {0, 0, 300, 60};
    args.buttonBounds = {0, 70, 80, 24};
    // The text is recorded before the answer is given, so a failed post counts as delivered once
    // too.
    args.deliver = [this](const std::string& rtf) {
      delivered.push_back(rtf);
      return roomAttached;
    };
    ASSERT_TRUE(composer.Create(args));
  }

  void PressEnter() { SendMessageW(controls.QuickSendBox.hwnd(), WM_CHAR, 13, 1); }

  FreeComposer composer;
  support::FreeComposerControls controls{composer};
  std::vector<std::string> delivered;
  bool roomAttached = true;
};

TEST_F(ComposerFixture, EnterPostsTheRichTextAndEmptiesTheBox) {
  controls.QuickSendBox.SetText(L"سلام");
  controls.QuickSendBox.SetSelStart(0);
  controls.QuickSendBox.SetSelLength(4);
  controls.QuickSendBox.SetSelColor(255);
  controls.QuickSendBox.SetSelStart(4);
  PressEnter();
  ASSERT_EQ(delivered.size(), 1u);
  // The RTF is loaded into a second box and compared by text and colour, as the markup itself may
  // be written in more than one way.
  tovimo::ui::RichTextBox posted;
  MakeBox(posted);
  posted.SetRtf(delivered[0]);
  EXPECT_EQ(posted.Text(), L"سلام");
  posted.SetSelStart(0);
  posted.SetSelLength(4);
  EXPECT_EQ(posted.SelColor(), 255u);
  EXPECT_EQ(controls.QuickSendBox.Text(), L"");
}

TEST_F(ComposerFixture, EnterPutsNoLineBreakInTheBoxWhenThePostFails) {
  roomAttached = false;
  controls.QuickSendBox.SetText(L"draft");
  controls.QuickSendBox.SetSelStart(5);
  PressEnter();
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_EQ(controls.QuickSendBox.Text(), L"draft");
}

TEST_F(ComposerFixture, TheSendButtonPostsAnEmptyBoxToo) {
  controls.QuickSendButton.Click();
  ASSERT_EQ(delivered.size(), 1u);
  // Even an empty box yields an RTF document, not an empty string.
  EXPECT_EQ(delivered[0].rfind("{\\rtf", 0), 0u);
}

TEST_F(ComposerFixture, EmoticonsGoInAtTheCaretReplacingTheSelection) {
  controls.QuickSendBox.SetText(L"abXc");
  controls.QuickSendBox.SetSelStart(2);
  controls.QuickSendBox.SetSelLength(1);
  // Number 12 replaces the selected X with "(Y)" and a space on either side. The caret then stands
  // after it, so number 1 lands before the c.
  composer.InsertEmoticon(12);
  EXPECT_EQ(controls.QuickSendBox.Text(), L"ab (Y) c");
  composer.InsertEmoticon(1);
  EXPECT_EQ(controls.QuickSendBox.Text(), L"ab (Y) :)c");
  composer.InsertEmoticon(10);  // not an emoticon of the composer
  EXPECT_EQ(controls.QuickSendBox.Text(), L"ab (Y) :)c");
}

}  // namespace
}  // namespace posting
