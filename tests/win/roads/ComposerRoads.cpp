// The free composer on the bot tab: typed text and an emoticon posted with Enter or the send button.
#include "RoadFixture.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/FreeComposerControls.h"

namespace roads {
namespace {

class ComposerRoads : public RoadTest {
 protected:
  // Each step needs the one before it: the room, then the bot tab, then the button that brings up
  // the composer. A fatal failure in the first two ends the set-up.
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    room = StartInRoom(L"Composer");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[0]);
    // The composer shows with the enlarged room view.
    Click(bot().BotButtons[15]);
  }
  support::BotPanelControls bot() { return support::BotPanelControls(main().botPanel); }
  support::FreeComposerControls composer() { return support::FreeComposerControls{bot().composer}; }
  std::wstring room;
};

TEST_F(ComposerRoads, TextAndAnEmoticonSentWithEnterReachTheRoomAndTheComposerEmpties) {
  auto& box = composer().QuickSendBox;
  ASSERT_TRUE(IsWindowVisible(box.hwnd()));
  // The trailing space is typed on purpose: the emoticon button adds only ":)" to the text.
  Type(box, L"السلام عليكم ");
  Click(bot().BotButtons[1]);
  EXPECT_EQ(box.Text(), L"السلام عليكم :)");
  PressEnter(box);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].room, room);
  EXPECT_EQ(posts[0].text, L"السلام عليكم :)");
  EXPECT_EQ(box.Text(), L"") << "no line break is left behind";
}

TEST_F(ComposerRoads, TheSendButtonPostsInTheChosenColour) {
  auto& box = composer().QuickSendBox;
  Type(box, L"hello");
  // The answer is arranged before the click that opens the dialog. Red 0, green 0, blue 255 comes
  // back as 0xFF0000, because blue sits in the high byte.
  AnswerColourDialog(0, 0, 255);
  Click(bot().QuickSendColour);
  // Fatal, since without the chosen colour the post below would prove nothing.
  ASSERT_EQ(bot().QuickSendColour.Color(), 0xFF0000) << "the colour dialog did not answer";
  Click(composer().QuickSendButton);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"hello");
  // Guards the access to the first run, which would be undefined on an empty list.
  ASSERT_FALSE(posts[0].runs.empty());
  EXPECT_EQ(posts[0].runs[0].colour, 0xFF0000);
  EXPECT_EQ(box.Text(), L"");
}

}  // namespace
}  // namespace roads
