// The canned texts against the stand-in: welcomes, replies, the debate notice, announcements, the clear text,
// the quick texts and their editors, on the fixture database.
#include "BotPanelFixture.h"
#include "bot/DebateFrame.h"
#include "bot/ClearTextTemplateWindow.h"
#include "bot/TemplateFill.h"
#include "prayer/PrayerPanel.h"
#include "settings/MemorySettingsStore.h"
#include "support/FakeDelayClock.h"
#include "support/controls/DebateFrameControls.h"

namespace {

using fakeclient::PostRecord;

class CannedTextTest : public BotPanelTest {
 protected:
  void SetUp() override {
    BotPanelTest::SetUp();
    if (HasFatalFailure()) return;
    // The new room's title replaces the one the base stored, so See and the nick list below work
    // on this room.
    title = AttachBotToRoom(L"Canned");
    client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger", L"user7"});
  }
  void TearDown() override {
    // The debate leaves the window's parts before it is destroyed, and both happen before the base
    // takes down the bot and the window.
    window.parts.features.debate = nullptr;
    debate.reset();
    BotPanelTest::TearDown();
  }
  // The debate timed on the prayer page, connected as the main window connects it, started as the user starts
  // it: the debater, the time and the seconds between its posts typed, then the start.
  void StartDebate(const wchar_t* name, const wchar_t* hours, const wchar_t* minutes, const wchar_t* seconds,
                   const wchar_t* postInterval) {
    // The ASSERT below returns from this helper only. A caller that must not go on after a failure
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    debate = std::make_unique<bot::DebateFrame>(shell::DebateContextOf(window.parts));
    ASSERT_TRUE(debate->Create(main.hwnd(), prayer::PrayerPanel::kDebateFrameBounds));
    window.parts.features.debate = debate.get();
    support::DebateFrameControls controls(*debate);
    controls.DebaterName.SetText(name);
    controls.DebatePostInterval.SetText(postInterval);
    controls.DebateHours.SetText(hours);
    controls.DebateMinutes.SetText(minutes);
    controls.DebateSeconds.SetText(seconds);
    debate->StartDebateTimer();
  }
  std::vector<PostRecord> Posts() { return client.Posts(); }
  // The colour of the run that holds position.
  static bool Shown(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }
  long ColourAt(const PostRecord& post, int position) {
    // The end of a run is exclusive: a run with start 2 and length 5 holds positions 2 to 6. A
    // position outside every run gives -2.
    for (const auto& run : post.runs)
      if (position >= run.start && position < run.start + run.length) return run.colour;
    return -2;
  }

  std::unique_ptr<bot::DebateFrame> debate;
  // A clock a test chooses for the world and steps by the bot's 400 ms between its ticks.
  FakeDelayClock tickClock{1000, 0.4};
};

TEST_F(CannedTextTest, AJoinerIsWelcomedOnceWithTheNickAsPlainText) {
  botControls().WelcomeTemplate.SetText(L"Welcome %u to %r");
  botControls().WelcomeEnabled.SetValue(1);
  // Five ticks, more than one line needs, would show a second welcome if the same line were
  // answered again.
  See(L"*** user7 has joined the room", 5);
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"Welcome user7 to " + bot::RoomNameForTexts(title));
  // (The stand-in's control channel carries no backslash in a line.)
  See(L"*** {b}%r has joined the room", 3);
  // The nick itself contains a placeholder. It has to come out as typed, so a filled-in nick must
  // not be searched for placeholders again. The first post is still in the records, hence two.
  posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].text, L"Welcome {b}%r to " + bot::RoomNameForTexts(title));
}

TEST_F(CannedTextTest, AWhisperWelcomeStartsWithTheNick) {
  botControls().WelcomeTemplate.SetText(L" hello %u");
  botControls().greetings.WelcomeKind.SetValue(0, false);
  botControls().greetings.WelcomeKind.SetValue(1, true);
  botControls().WelcomeEnabled.SetValue(1);
  // This nick holds %u, the very placeholder it replaces; filling it in repeatedly would never
  // settle on the text expected below.
  See(L"*** a%ub has joined the room", 3);
  const auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  // The nick in front is added by the whisper, the second one comes from the template, and the
  // space between nick and "hello" is the template's own first character.
  EXPECT_EQ(posts[0].text, L"a%ub hello a%ub");
}

TEST_F(CannedTextTest, ATriggerGetsOneReplyInItsColoursOrAsAGradient) {
  botControls().OthersReplies.WordBox.SetText(L"salam");
  botControls().OthersReplies.AnswerBox.SetText(L"W %u!");
  botControls().OthersReplies.AddButton.Click();
  EXPECT_TRUE(botControls().OthersReplies.WordBox.Text().empty());
  ASSERT_EQ(botControls().OthersReplies.Words.Count(), 1);
  botControls().OthersReplyColour.SetColor(0x00FF00);
  botControls().OthersReplyNickColour.SetColor(0x0000FF);
  botControls().OthersAutoReplyEnabled.SetValue(1);
  // The trigger is only part of the line, and five ticks must still give a single reply.
  See(L"user7: salam all", 5);
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"W user7!");
  // In "W user7!" the nick takes positions 2 to 6, so 0 and 7 lie on either side of it and must
  // have the reply's colour, while 2 has the nick's.
  EXPECT_EQ(ColourAt(posts[0], 0), 0x00FF00);
  EXPECT_EQ(ColourAt(posts[0], 2), 0x0000FF);
  EXPECT_EQ(ColourAt(posts[0], 7), 0x00FF00);

  botControls().ReplyGradient.SetChecked(true);
  See(L"user8: salam again", 3);
  posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].text, L"W user8!");
  EXPECT_NE(ColourAt(posts[1], 0), ColourAt(posts[1], 7));  // from the nick's colour to the reply's
}

TEST_F(CannedTextTest, RowClicksFillBothBoxes) {
  for (const wchar_t* word : {L"a", L"b", L"c"}) {
    botControls().OwnReplies.WordBox.SetText(word);
    botControls().OwnReplies.AnswerBox.SetText(std::wstring(L"re ") + word);
    botControls().ownReplyEditor.AddReply();
  }
  // The choice is made in the answers list, and the words list and both boxes must follow it.
  botControls().OwnReplies.Answers.SetSelectedIndex(1);
  EXPECT_EQ(botControls().OwnReplies.Words.SelectedIndex(), 1);
  EXPECT_EQ(botControls().OwnReplies.WordBox.Text(), L"b");
  EXPECT_EQ(botControls().OwnReplies.AnswerBox.Text(), L"re b");
  botControls().OwnReplies.WordBox.SetText(L"bb");
  botControls().ownReplyEditor.UpdateReply();
  EXPECT_EQ(botControls().OwnReplies.Words.Item(1), L"bb");
  // The update drops the selection, which is what leaves the next UpdateReply without a row.
  EXPECT_EQ(botControls().OwnReplies.Words.SelectedIndex(), -1);
  botControls().OwnReplies.WordBox.SetText(L"x");
  botControls().OwnReplies.AnswerBox.SetText(L"y");
  botControls().ownReplyEditor.UpdateReply();  // no row chosen: nothing written, the boxes kept
  EXPECT_EQ(botControls().OwnReplies.WordBox.Text(), L"x");
  // Still the three rows from the start: an update without a row must not add one either.
  EXPECT_EQ(botControls().OwnReplies.Words.Count(), 3);
}

TEST_F(CannedTextTest, TheDebateTimeIsPostedInItsRunsOncePerInterval) {
  // The bot's 400 ms between its ticks pass on the world's clock; no window event runs, so the debate's own
  // countdown holds its time.
  worldClock.Choose(tickClock);
  // The clock has to be chosen before the debate starts, so that the start and the ticks are
  // measured on the same one.
  ASSERT_NO_FATAL_FAILURE(StartDebate(L"Ulvane", L"00", L"05", L"09", L"30"));
  // A hundred ticks of 0.4 seconds make 40 seconds. With an interval of 30 that allows a post at
  // the start and one more after 30 seconds; a third would need 60.
  for (int i = 0; i < 100; ++i) {
    bot->RoomBotTick();
    tickClock.WaitForEvents(0.4);
  }
  const auto posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, L" (O)   [الوقت المتبقي]---[Ulvane]---[00:05:09]  (O)");
  // Positions 0 to 6 are the opening " (O)" with its three spaces, all in red; the blue begins
  // with the bracket at 7.
  EXPECT_EQ(ColourAt(posts[0], 0), 255);
  EXPECT_EQ(ColourAt(posts[0], 6), 255);
  EXPECT_EQ(ColourAt(posts[0], 7), 0xFF0000);
  EXPECT_EQ(ColourAt(posts[0], 26), 0xFF0000);
  // Position 27 has another colour although 26 and 28 are blue, so the text around it cannot be
  // one single blue run.
  EXPECT_NE(ColourAt(posts[0], 27), 0xFF0000);
  EXPECT_EQ(ColourAt(posts[0], 28), 0xFF0000);
  EXPECT_EQ(ColourAt(posts[0], 30), 0xFF0000);
}

TEST_F(CannedTextTest, SavedTextsRotateAsAnnouncements) {
  botControls().savedTexts.SavedCategoryChooser.SetText(L"news");
  botControls().savedTextEditor.AddSavedCategory();
  ASSERT_EQ(botControls().savedTexts.SavedCategoryChooser.Count(), 1);
  // The category was just added; it has to be the chosen one before texts are saved under it.
  bot->ChooseFirstSavedCategory();
  for (const wchar_t* text : {L"A", L"B"}) {
    botControls().SavedTextBox.SetText(text);
    botControls().savedTextEditor.AddSavedText();
  }
  ASSERT_EQ(botControls().savedTexts.SavedTextList.Count(), 2);
  botControls().savedTexts.SavedTextList.SetSelectedIndex(0);
  EXPECT_EQ(botControls().SavedTextBox.Text(), L"A");
  botControls().Announcements1Slider.SetValue(7);
  EXPECT_EQ(botControls().Announcements1Interval.Text(), L"430");
  // The typed value replaces the 430 the slider has just set.
  botControls().Announcements1Interval.SetText(L"30");
  botControls().Announcements1Enabled.SetValue(1);
  client.AddLine(title, L"user7: hi");
  // Thirty ticks of 400 ms are 12 seconds, less than the pause of 30, so only one announcement can
  // fall due.
  Tick(30);
  const auto posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  // The first text is the chosen row, and the rotation posts the one after it.
  EXPECT_EQ(posts[0].text, L"B");
}

TEST_F(CannedTextTest, AGreetingLoadsItsRichText) {
  botControls().WelcomeTemplate.SetText(L"Hello %u");
  // The first five characters, "Hello", are made bold; the placeholder stays plain.
  botControls().WelcomeTemplate.SetSelStart(0);
  botControls().WelcomeTemplate.SetSelLength(5);
  botControls().WelcomeTemplate.SetSelBold(true);
  botControls().greetingEditor.AddGreeting();
  EXPECT_TRUE(botControls().WelcomeTemplate.Text().empty());
  ASSERT_EQ(botControls().greetings.GreetingList.Count(), 1);
  botControls().greetings.GreetingList.SetSelectedIndex(0);
  EXPECT_EQ(botControls().WelcomeTemplate.Text(), L"Hello %u");
  // Selects the "e" inside the bold word. The text alone would also match if only plain text had
  // been saved, so the format is checked separately.
  botControls().WelcomeTemplate.SetSelStart(1);
  botControls().WelcomeTemplate.SetSelLength(1);
  EXPECT_TRUE(botControls().WelcomeTemplate.SelBold());
}

TEST_F(CannedTextTest, QuickTextsAreExactAndBlueAndNeedARoom) {
  bot->SendSalaam();
  bot->SendSalaamReply();
  bot->SendFarewell();
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].text, bot::kSalaamText);
  EXPECT_EQ(posts[1].text, bot::kSalaamReplyText);
  EXPECT_EQ(posts[2].text, bot::kFarewellText);
  for (const auto& post : posts) {
    ASSERT_FALSE(post.runs.empty());
    // Each run is checked, since a post can be made of several and one of them could differ.
    for (const auto& run : post.runs) EXPECT_EQ(run.colour, 0xFF0000);
  }
  // Without a room the call must post nothing, so the count stays at the three from before.
  state.RoomAttached = false;
  bot->SendSalaam();
  EXPECT_EQ(Posts().size(), 3u);
}

TEST_F(CannedTextTest, SavedTextEmoticonsGoToTheEditor) {
  botControls().SavedTextBox.SetText(L"ab");
  // The caret stands between the two letters, so the result shows whether the emoticons go in at
  // the caret or at the end.
  botControls().SavedTextBox.SetSelStart(1);
  bot->BotButtonClick(17);
  bot->BotButtonClick(40);
  // Each emoticon brings a space on both sides, which makes two between them, and the second
  // follows the first because the caret moves on with the insertion.
  EXPECT_EQ(botControls().SavedTextBox.Text(), L"a (di)  (@icq) b");
  // These button numbers stand for no emoticon here, the negative one included, and must leave the
  // text as it is.
  for (int index : {0, 2, 44, -1}) bot->BotButtonClick(index);
  EXPECT_EQ(botControls().SavedTextBox.Text(), L"a (di)  (@icq) b");
  EXPECT_TRUE(Posts().empty());
}

TEST_F(CannedTextTest, TheRoomViewTogglesBetweenItsTwoLayouts) {
  RECT before;
  GetWindowRect(botControls().RoomLog.hwnd(), &before);
  bot->BotButtonClick(bot::kToggleRoomViewButton);
  RECT large;
  GetWindowRect(botControls().RoomLog.hwnd(), &large);
  EXPECT_GT(large.right - large.left, before.right - before.left);
  // Shown reads the control's own style bit. IsWindowVisible also asks the parents and would be
  // false for every control on a hidden main window.
  EXPECT_FALSE(Shown(botControls().AutoKickNicks.hwnd()));
  bot->BotButtonClick(bot::kToggleRoomViewButton);
  RECT after;
  GetWindowRect(botControls().RoomLog.hwnd(), &after);
  // The second click must bring back the first layout; the width and the top edge stand for it
  // here.
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_TRUE(Shown(botControls().AutoKickNicks.hwnd()));
}

TEST_F(CannedTextTest, TheClearTextLoadsHiddenInBlueAndKeepsAnEdit) {
  // The store is declared outside the block because it has to outlive the first window and hand
  // its contents to the second.
  settings::MemorySettingsStore store;
  {
    bot::ClearTextTemplateWindow templateWindow(store, main.hwnd(), [this] { return state.RoomTitle; });
    const std::string rtf = templateWindow.TemplateRtf();
    EXPECT_FALSE(Shown(templateWindow.Controls().form.hwnd()));
    auto& box = templateWindow.Controls().ClearTextTemplate;
    // The 217 characters count each of the 32 line breaks as two, so the box holds 185.
    EXPECT_EQ(box.Text().size(), 217u - 32u);  // each line break is one character in the box
    box.SetSelStart(3);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelColor(), 0xFF0000u);
    // SetUp connected the bot before this window existed, so the bot is connected again with the
    // window in the parts. The pointer is taken out at once, as the window lives only to the end
    // of the block.
    window.parts.features.clearTextWindow = &templateWindow;
    bot->Connect(shell::BotContextOf(window.parts));
    window.parts.features.clearTextWindow = nullptr;
    box.SetText(L"clear");
    // The edit is posted straight from the box, before the window is closed.
    bot->CannedTextCommand(18);
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].text, L"clear");
    templateWindow.Controls().CloseButton.Click();
    EXPECT_FALSE(templateWindow.Loaded());
  }
  // A new window on the same store stands for a restart: it must come up with the edit and not
  // with the built-in text.
  bot::ClearTextTemplateWindow restarted(store, main.hwnd(), [] { return std::wstring(); });
  EXPECT_EQ(restarted.Controls().ClearTextTemplate.Text(), L"clear");
}

}  // namespace
