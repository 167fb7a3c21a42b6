// The navigation buttons that page the Bible commentary, and the button that shows the forbidden words.
#include "RoadFixture.h"

#include "bot/BotTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/BiblePanelControls.h"
#include "support/controls/BotPanelControls.h"

namespace roads {
namespace {

// Both tests work on panels alone, so SetUp starts the window without opening a room in the
// client.
class NavigationRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // An ASSERT in the base SetUp leaves only that function, so without this check Start would go
    // on to build a window even when the database is missing.
    if (HasFatalFailure()) return;
    Start();
  }
  support::BiblePanelControls bible() { return support::BiblePanelControls(main().biblePanel); }
  support::BotPanelControls bot() { return support::BotPanelControls(main().botPanel); }
};

TEST_F(NavigationRoads, TheCommentaryIsPagedByItsButtonsAndItsNumberBox) {
  ShowTab(shell::kFeatureTabs[4]);
  auto p = bible();
  Click(p.BibleCommentaryMode);
  ASSERT_TRUE(p.BibleCommentaryView.Visible());
  TypeOver(p.CommentaryEntryNumber, L"3");
  PressEnter(p.CommentaryEntryNumber);
  EXPECT_EQ(p.CommentaryEntryNumber.Text(), L"3");
  // The space after the digit keeps entries 30 and 31 from passing for entry 3.
  EXPECT_NE(p.BibleCommentaryView.Text().find(L"رقم 3 "), std::wstring::npos);
  // The sample commentary has no entry 4: the next one is 5.
  const std::pair<tovimo::ui::Button*, const wchar_t*> presses[] = {
      {&p.NextCommentaryButton, L"5"},     {&p.LastCommentaryButton, L"31"}, {&p.NextCommentaryButton, L"31"},
      {&p.PreviousCommentaryButton, L"30"}, {&p.FirstCommentaryButton, L"1"}, {&p.PreviousCommentaryButton, L"1"}};
  // The presses are one walk, each starting where the last ended: from 3 to 5, to 31, still 31 at
  // the end, back to 30, to 1, and still 1 at the start. Reordering them changes the numbers
  // expected, and the check after the loop relies on ending at 1.
  for (const auto& [button, shown] : presses) {
    Click(*button);
    EXPECT_EQ(p.CommentaryEntryNumber.Text(), shown);
  }
  TypeOver(p.CommentaryEntryNumber, L"99");
  PressEnter(p.CommentaryEntryNumber);
  EXPECT_EQ(p.CommentaryEntryNumber.Text(), L"1") << "a number past the last entry keeps the entry shown";

  TypeOver(p.CommentaryFindWord, L"الشرح");
  Click(p.FindCommentaryButton);
  const std::wstring text = p.BibleCommentaryView.Text();
  const auto at = text.find(L"الشرح");
  // Fatal, because npos cast to int would give -1 as the selection start; the length 5 below is
  // that of the searched word.
  ASSERT_NE(at, std::wstring::npos);
  p.BibleCommentaryView.SetSelStart(static_cast<int>(at));
  p.BibleCommentaryView.SetSelLength(5);
  EXPECT_EQ(p.BibleCommentaryView.SelColor(), 255u);
}

TEST_F(NavigationRoads, TheForbiddenWordsArePaleUntilTheirButtonShowsThem) {
  ShowTab(shell::kFeatureTabs[0]);
  auto b = bot();
  ASSERT_TRUE(IsWindowVisible(b.ForbiddenWordsViewButton.hwnd()));
  EXPECT_EQ(b.ForbiddenWordsViewButton.Text(), bot::kShowWordsCaption);
  EXPECT_EQ(b.ForbiddenWords.ForeColor(), bot::kPaleWordsColour);
  Click(b.ForbiddenWordsViewButton);
  EXPECT_EQ(b.ForbiddenWordsViewButton.Text(), bot::kHideWordsCaption);
  EXPECT_EQ(b.ForbiddenWords.ForeColor(), 0u);
  EXPECT_EQ(b.ForbiddenWordBox.ForeColor(), 0u);
  // The same button turns both boxes back, and its caption names what the next click does.
  Click(b.ForbiddenWordsViewButton);
  EXPECT_EQ(b.ForbiddenWordsViewButton.Text(), bot::kShowWordsCaption);
  EXPECT_EQ(b.ForbiddenWords.ForeColor(), bot::kPaleWordsColour);
  EXPECT_EQ(b.ForbiddenWordBox.ForeColor(), bot::kPaleWordsColour);
}

}  // namespace
}  // namespace roads
