#include "BiblePanelFixture.h"
#include "bible/BibleTexts.h"

namespace {

// Windows colour values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 255 is red.
constexpr long kBlue = 0xFF0000, kDarkGreen = 0x004000, kRed = 255, kBlack = 0;
constexpr wchar_t kGn11[] = L"In the beginning God created the heaven and the earth.";

// The run that covers position at.
const fakeclient::Run* RunAt(const fakeclient::PostRecord& post, size_t at) {
  // A run covers its start but not its end: start 0 and length 12 cover positions 0 to 11. Null
  // comes back when no run fits, and callers use the result unchecked, so they first assert the
  // post's whole text.
  for (const auto& run : post.runs)
    if (static_cast<int>(at) >= run.start && static_cast<int>(at) < run.start + run.length) return &run;
  return nullptr;
}

class BibleSendTest : public BiblePanelTest {
 protected:
  // King James, Genesis, its first verse clicked.
  void ChooseGenesisOneOne() {
    controls().BibleTranslations.SetSelectedIndex(9);
    // Leaving Genesis and coming back makes it a real change of book, so the list is filled for
    // it.
    controls().BibleBookChooser.SetText(L"الخروج");
    controls().BibleBookChooser.SetText(L"التكوين");
    controls().BibleChapterChooser.SetText(L"1");
    ClickRow(0);
  }
};

TEST_F(BibleSendTest, AVerseGoesOutInThePresetColoursAndSize) {
  OpenAttachedRoom(L"Verse");
  ChooseGenesisOneOne();
  controls().BibleButtons[8].Click();
  auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring text = std::wstring(L"[King James][Gn.1.1][") + kGn11 + L"]";
  ASSERT_EQ(posts[0].text, text);
  // The three bracketed parts are coloured apart: translation blue, reference dark green, verse
  // red. Each check looks at one position inside its part.
  EXPECT_EQ(RunAt(posts[0], 0)->colour, kBlue);
  EXPECT_EQ(RunAt(posts[0], text.find(L"[Gn"))->colour, kDarkGreen);
  EXPECT_EQ(RunAt(posts[0], text.find(L"In the"))->colour, kRed);
  for (const auto& run : posts[0].runs) {
    EXPECT_EQ(run.size, 10);
    EXPECT_FALSE(run.bold);
  }
  EXPECT_EQ(controls().BibleVerseOut.Text(), text);

  // The styles are read at each send, so a change here shows in the very next post without
  // choosing the verse again.
  styles.sizeBoxes[4] = L"12";
  styles.toggles[12] = true;  // Check13: bold
  panel->SendBibleVerse();
  posts = client.Posts();
  ASSERT_EQ(posts.size(), 2u);
  for (const auto& run : posts[1].runs) {
    EXPECT_EQ(run.size, 12);
    EXPECT_TRUE(run.bold);
  }
  // A size other than 8, 10 or 12 leaves the box's own size.
  styles.sizeBoxes[4] = L"9";
  panel->SendBibleVerse();
  posts = client.Posts();
  ASSERT_EQ(posts.size(), 3u);
  for (const auto& run : posts[2].runs) EXPECT_NE(run.size, 9);
}

TEST_F(BibleSendTest, AutomaticAdvanceWrapsToTheFirstRow) {
  OpenAttachedRoom(L"Advance");
  ChooseGenesisOneOne();
  controls().BibleAutoAdvance.SetChecked(true);
  controls().BibleButtons[8].Click();
  EXPECT_EQ(SelectedRow(), L"Gn 1:2");
  // rfind with position 0 tests only whether the text begins with this prefix.
  EXPECT_EQ(controls().BibleVerseOut.Text().rfind(L"[King James][Gn.1.2][", 0), 0u);
  // Row 30 is Gn 1:31, the last of the chapter, so the advance after sending goes back to row 0.
  ClickRow(30);
  controls().BibleButtons[8].Click();
  EXPECT_EQ(SelectedRow(), L"Gn 1:1");
  EXPECT_EQ(client.Posts().size(), 2u);
}

TEST_F(BibleSendTest, NothingIsPostedDetachedOrWithoutAnOutgoingText) {
  OpenAttachedRoom(L"Detached");
  ChooseGenesisOneOne();
  // The verse is still selected and its text ready, so only the missing room stops this post.
  state.RoomAttached = false;
  controls().BibleButtons[8].Click();
  EXPECT_TRUE(client.Posts().empty());
  state.RoomAttached = true;
  // A book choice empties the outgoing text while its first row stays selected.
  controls().BibleBookChooser.SetText(L"الخروج");
  controls().BibleBookChooser.SetText(L"التكوين");
  EXPECT_EQ(controls().BibleVerseOut.Text(), L"");
  EXPECT_EQ(SelectedRow(), L"Gn 1:1");
  // The room is attached again; a selected row alone is not enough, because the send goes by the
  // outgoing text.
  controls().BibleButtons[8].Click();
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(BibleSendTest, ACommentaryPassageGoesOutWithItsReferenceAndSource) {
  OpenAttachedRoom(L"Commentary");
  controls().BibleCommentaryMode.SetChecked(true);
  // Moves from entry 1 to entry 2, which still belongs to Genesis 1, as the reference in the post
  // shows.
  controls().NextCommentaryButton.Click();
  ASSERT_EQ(controls().CommentaryEntryNumber.Text(), L"2");
  controls().BibleCommentaryView.SetSelStart(0);
  controls().BibleCommentaryView.SetSelLength(8);
  // Read back from the view, so the expected post follows whatever the first eight characters of
  // the entry are.
  const std::wstring passage = controls().BibleCommentaryView.SelText();
  controls().BibleButtons[7].Click();
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring source = std::wstring(L"[") + bible::kCommentaryWord + L" " + bible::kCommentatorName + L"]";
  const std::wstring text = L"[" + passage + L"][التكوين:1]" + source;
  ASSERT_EQ(posts[0].text, text);
  // Position 0 is the opening bracket, so 1 is the passage's first character.
  EXPECT_EQ(RunAt(posts[0], 1)->colour, kBlack);
  EXPECT_EQ(RunAt(posts[0], text.find(L"[التكوين"))->colour, kRed);
  EXPECT_EQ(RunAt(posts[0], text.find(source))->colour, kBlue);
}

TEST_F(BibleSendTest, ASearchListsTheHitsOfTheChosenTranslation) {
  controls().BibleTranslations.SetSelectedIndex(9);
  controls().BibleSearchMode.SetChecked(true);
  EXPECT_TRUE(controls().BibleSearchText.Enabled());
  // Capitals find the word in any case. The first of the 17 hits is selected, but the outgoing
  // text stays empty until a verse is chosen.
  controls().BibleSearchText.SetText(L"LIGHT");
  controls().BibleButtons[4].Click();
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 17);
  EXPECT_EQ(SelectedRow(), L"Gn 1:3");
  EXPECT_EQ(controls().BibleVerseOut.Text(), L"");
  // The current book is now 66, the last one, although the selected row is in Genesis.
  EXPECT_EQ(bookNum, L"66");
  // The same word in another translation.
  controls().BibleTranslations.SetSelectedIndex(0);
  // The list empties on the change of translation alone, with no new click on the search button.
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 0);
  // This translation's sample texts end in their own reference, as in "التكوين 1:1", so the search
  // finds the 36 verses of John 3.
  controls().BibleSearchText.SetText(L"يوحنا 3:");
  controls().BibleButtons[4].Click();
  EXPECT_EQ(controls().BibleVerseList.RowCount(), 36);
}

}  // namespace
