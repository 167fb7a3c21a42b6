#include "QuranPanelFixture.h"
#include "quran/QuranTexts.h"

namespace {

constexpr wchar_t kBaqara[] = L"البقرة";
// Windows colour values keep red in the lowest byte, so 0xFF0000 is pure blue and 255 is pure red.
constexpr long kSuraGreen = 0x82F9C9, kBlue = 0xFF0000, kRed = 255;

// The colour of the run that covers position at, or -2 when none does.
long ColourAt(const fakeclient::PostRecord& post, int at) {
  // A run covers its start but not its end: start 0 with length 1 covers position 0 alone.
  for (const auto& run : post.runs)
    if (at >= run.start && at < run.start + run.length) return run.colour;
  // No colour expected here is -2, so an uncovered position fails its comparison. A text search
  // that misses is cast to -1 and ends here as well.
  return -2;
}

TEST_F(QuranPanelTest, AVerseIsPostedWithTheSuraNumberAndTextInTheirPresets) {
  OpenAttachedRoom(L"Verse");
  Choose(kBaqara, L"255");
  controls().SendVerseButton.Click();
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring text = L"[سورة البقرة:255][الله لا إله إلا هو الحي القيوم]";
  // This has to stop the test on a mismatch, because the colour checks below take their positions
  // from the expected text.
  ASSERT_EQ(posts[0].text, text);
  EXPECT_EQ(ColourAt(posts[0], 0), kSuraGreen);                             // "[" sura
  EXPECT_EQ(ColourAt(posts[0], static_cast<int>(text.find(L':'))), kBlue);  // ":255"
  // The first "]" closes the sura piece, not the verse, so green is expected here although the
  // verse text is red.
  EXPECT_EQ(ColourAt(posts[0], static_cast<int>(text.find(L']'))), kSuraGreen);
  EXPECT_EQ(ColourAt(posts[0], static_cast<int>(text.find(L"الله"))), kRed);
  for (const auto& run : posts[0].runs) EXPECT_EQ(run.size, 10);
}

TEST_F(QuranPanelTest, AVerseOverFourHundredCharactersGoesOutInTwoPosts) {
  OpenAttachedRoom(L"Long");
  Choose(kBaqara, L"282");
  panel->SendCurrentVerse();
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 2u);
  // The header with its brackets is 19 characters and the verse 420, so the whole is 439. The
  // first post takes 400 and the remaining 39 go into the second.
  EXPECT_EQ(posts[0].text.size(), 400u);
  EXPECT_EQ(posts[0].text.rfind(L"[سورة البقرة:282][", 0), 0u);
  EXPECT_EQ(ColourAt(posts[0], 0), kSuraGreen);
  // The last character before the cut is verse text and must still have the verse colour.
  EXPECT_EQ(ColourAt(posts[0], 399), kRed);
  EXPECT_EQ(posts[1].text.front(), L'[');
  EXPECT_EQ(posts[1].text.back(), L']');
  // The second post opens with a bracket of its own that is not in the whole text, hence the minus
  // one: 400 + 40 - 1 = 439.
  EXPECT_EQ(posts[0].text.size() + posts[1].text.size() - 1, std::wstring(L"[سورة البقرة:282][]").size() + 420);
}

TEST_F(QuranPanelTest, ContinuousSendingAdvancesAndStopsAtTheLastVerse) {
  OpenAttachedRoom(L"Continuous");
  Choose(kBaqara, L"1");
  controls().ContinuousVerseSend.SetChecked(true);
  panel->SendCurrentVerse();
  EXPECT_EQ(controls().VerseList.SelectedIndex(), 1);
  panel->SendCurrentVerse();
  EXPECT_EQ(controls().VerseList.SelectedIndex(), 2);
  // The list is already on its last row, so this send posts that verse and the selection stays at
  // 2. The posts add up as 1 + 1 + 2.
  panel->SendCurrentVerse();
  EXPECT_EQ(controls().VerseList.SelectedIndex(), 2);
  EXPECT_EQ(client.Posts().size(), 4u);  // the last verse is long: two posts
}

TEST_F(QuranPanelTest, WithoutAnAttachedRoomNothingIsPostedOrMoved) {
  OpenAttachedRoom(L"Detached");
  // The room stays open in the client and only the flag is cleared, so the flag alone must hold
  // back both the post and the advance.
  state.RoomAttached = false;
  Choose(kBaqara, L"1");
  controls().ContinuousVerseSend.SetChecked(true);
  panel->SendCurrentVerse();
  panel->SendTafsirPassage();
  EXPECT_EQ(controls().VerseList.SelectedIndex(), 0);
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_TRUE(notices.empty());
}

TEST_F(QuranPanelTest, ACommentaryPassageIsPostedWithItsTitleAndReference) {
  OpenAttachedRoom(L"Tafsir");
  Choose(L"الفاتحة", L"1");
  controls().TafsirView.SetSelStart(0);  // the colouring leaves the last span selected
  // Without a selected passage this only raises the notice. The single post counted below also
  // proves that this call sent nothing.
  panel->SendTafsirPassage();
  EXPECT_EQ(notices, std::vector<std::wstring>{quran::kSelectPassageMessage});
  controls().TafsirView.SetSelStart(6);
  controls().TafsirView.SetSelLength(9);  // "(البسملة)"
  controls().SendTafsirButton.Click();
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring text = std::wstring(L"[") + quran::kTafsirTitle2 + L"][ سورة الفاتحة:1][(البسملة)]";
  ASSERT_EQ(posts[0].text, text);
  EXPECT_EQ(ColourAt(posts[0], 0), kBlue);                                   // title
  // The space after the bracket finds the reference piece; a bare "[" would find the title at
  // position 0.
  EXPECT_EQ(ColourAt(posts[0], static_cast<int>(text.find(L"[ "))), 0xFF00FF);  // reference
  EXPECT_EQ(ColourAt(posts[0], static_cast<int>(text.find(L"[("))), kRed);     // passage
}

TEST_F(QuranPanelTest, TheRecitationFollowMovesOnWhenThePlayerStops) {
  OpenAttachedRoom(L"Follow");
  auto& p = *panel;
  auto c = controls();
  c.ReciterChooser.SetSelectedIndex(8);
  Choose(L"الفاتحة", L"1");
  c.SendFollowedVerse.SetChecked(true);
  p.QuranButtonClick(3);
  EXPECT_EQ(c.RecitationButton.Text(), quran::kRecitationStopCaption);
  // The file name is the sura and the verse, each padded to three digits: sura 1, verse 1 gives
  // 001001.
  EXPECT_EQ(recitation.Url(), L"http://a/Ghamadi_40kbps/001001.mp3");
  EXPECT_EQ(recitation.Volume(), 100);
  EXPECT_TRUE(c.RecitationFollowTimer.Enabled());

  c.RecitationFollowTimer.Tick();  // still playing
  EXPECT_EQ(c.VerseList.SelectedIndex(), 0);
  recitation.SetState(media::PlayState::Stopped);
  // One tick after the player has stopped selects the next verse, starts its file and, with the
  // follow box checked, posts it. The verse the recitation began with is not posted.
  c.RecitationFollowTimer.Tick();
  EXPECT_EQ(c.VerseList.SelectedIndex(), 1);
  EXPECT_EQ(recitation.Url(), L"http://a/Ghamadi_40kbps/001002.mp3");
  ASSERT_EQ(client.Posts().size(), 1u);
  EXPECT_EQ(client.Posts()[0].text, L"[سورة الفاتحة:2][الحمد لله رب العالمين]");
  // After the last verse it goes back to the first without posting it.
  recitation.SetState(media::PlayState::Stopped);
  c.RecitationFollowTimer.Tick();
  EXPECT_EQ(c.VerseList.SelectedIndex(), 0);
  EXPECT_EQ(client.Posts().size(), 1u);

  // The same button index starts and stops the recitation, so the second click must also end the
  // timer and silence the player.
  p.QuranButtonClick(3);
  EXPECT_EQ(c.RecitationButton.Text(), quran::kRecitationListenCaption);
  EXPECT_FALSE(c.RecitationFollowTimer.Enabled());
  EXPECT_EQ(recitation.Volume(), 0);
}

TEST_F(QuranPanelTest, TheTranslationIsPostedTranslationFirstAndTheVerseTextFirstVariantLikewise) {
  OpenAttachedRoom(L"Translation");
  Choose(kBaqara, L"255");
  // Continuous sending is left off, so both sends work on the same verse, 255.
  panel->QuranButtonClick(2);
  panel->SendVerseTextFirst();
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L"[Allah - there is no deity except Him][255][Al-Baqara]");
  EXPECT_EQ(ColourAt(posts[0], 0), kRed);
  EXPECT_EQ(posts[1].text, L"{الله لا إله إلا هو الحي القيوم}[255][سورة البقرة]");
  // Adding 4 to the start of "[255]" lands on its closing bracket, so the colour is checked at the
  // very end of the number piece.
  EXPECT_EQ(ColourAt(posts[1], static_cast<int>(posts[1].text.find(L"[255]") + 4)), kBlue);
}

TEST_F(QuranPanelTest, TheTranslationWithNoVerseChosenPostsNothingButStillMovesOn) {
  OpenAttachedRoom(L"NoVerse");
  controls().SuraList.SetText(kBaqara);
  controls().ContinuousVerseSend.SetChecked(true);
  // The advance does not depend on a post having been made: nothing is sent, yet the first row
  // ends up selected.
  panel->QuranButtonClick(2);
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_EQ(controls().VerseList.SelectedIndex(), 0);
}

TEST_F(QuranPanelTest, ButtonIndexesWithoutAnOperationChangeNothing) {
  Choose(kBaqara, L"1");
  // The indexes mix gaps between valid buttons with values outside the range, up to the largest
  // short.
  for (short index : {6, 14, 15, 16, 17, 19, -1, 32767}) panel->QuranButtonClick(index);
  EXPECT_EQ(controls().RecitationButton.Text(), quran::kRecitationListenCaption);
  EXPECT_EQ(controls().VerseList.SelectedIndex(), 0);
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(QuranPanelTest, AReciterChoicePreloadsTheNextVerseInItsVoice) {
  controls().SuraList.SetText(L"الفاتحة");
  controls().ReciterChooser.SetSelectedIndex(1);
  EXPECT_EQ(preload.Url(), L"http://a/Husary_64kbps/001001.mp3");  // no verse chosen: the first one
  Choose(L"الفاتحة", L"1");
  // With verse 1 chosen, the file fetched ahead is verse 2, not the chosen one.
  controls().ReciterChooser.SetSelectedIndex(2);
  EXPECT_EQ(preload.Url(), L"http://a/Husary_Mujawwad_64kbps/001002.mp3");
  EXPECT_TRUE(recitation.Addresses().empty());  // nothing plays while no recitation runs
}

}  // namespace
