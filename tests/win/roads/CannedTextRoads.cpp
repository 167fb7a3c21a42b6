// The bot's canned texts from the bot tab: the welcome, the replies to others and to the user's own phrases,
// the announcements rotation, the saved texts and greetings with their editors, the quick texts, the clear
// text, and the debate's remaining time posted by the bot while the prayer tab's countdown runs.
#include <string>
#include <vector>

#include "BotTabRoad.h"
#include "bot/BotTexts.h"
#include "bot/RemainingTimeNotice.h"
#include "shell/ShellTexts.h"
#include "support/controls/Announcements2FrameControls.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/DebateFrameControls.h"
#include "support/controls/FreeComposerControls.h"

namespace roads {
namespace {

using fakeclient::PostRecord;

// The fixture's first saved-text category and its texts in their order.
constexpr wchar_t kThreeTexts[] = L"إعلانات تجريبية";
const std::vector<std::wstring> kThree = {L"نص تجريبي لإعلان أول في الغرفة.", L"نص تجريبي لإعلان ثان.",
                                          L"نص تجريبي مكرر في فئتين."};
// The fixture's own-phrase pair.
constexpr wchar_t kOwnPhrase[] = L"تجربة", kOwnPhraseReply[] = L"رد تجريبي على عبارتك";

std::wstring Trimmed(std::wstring text) {
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  return text;
}

long ColourAt(const PostRecord& post, int position) {
  for (const auto& run : post.runs)
    if (position >= run.start && position < run.start + run.length) return run.colour;
  return -1;
}

// A clock the road moves itself: the bot's debate posts fall due when the road says so.
class SteppedClock final : public tovimo::ui::DelayClock {
 public:
  double Now() override { return now; }
  void WaitForEvents(double seconds) override {
    if (seconds <= 0) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(seconds * 1000), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    now += seconds;
  }
  double now = 1000;
};

// Each road in a room of its own, on the bot tab.
class CannedTextRoads : public BotTabRoad {
 protected:
  support::FreeComposerControls composer() { return support::FreeComposerControls{bot().composer}; }
  void ShowPage(const wchar_t* caption) { ChooseTab(bot().CannedTextPages, caption); }

  // The posts after five more bot ticks, so a post too many would show.
  std::vector<PostRecord> Settled() {
    Settle();
    return client.Posts();
  }
  // The posts once count have arrived, and settled.
  std::vector<PostRecord> PostsSettled(std::size_t count) {
    WaitForPosts(count);
    return Settled();
  }
};

TEST_F(CannedTextRoads, AGreetingAddedInItsEditorWelcomesEachJoinerOnce) {
  StartOnBotTab(L"Welcome");
  ASSERT_FALSE(HasFatalFailure());
  ShowPage(bot::kWelcomePage);
  auto g = bot().greetings;
  const int before = g.GreetingList.Count();
  Type(g.WelcomeTemplate, L"أهلا %u");
  Click(g.AddGreetingButton);
  EXPECT_EQ(g.WelcomeTemplate.Text(), L"");
  ASSERT_EQ(g.GreetingList.Count(), before + 1);
  Choose(g.GreetingList, L"أهلا %u");
  EXPECT_EQ(g.WelcomeTemplate.Text(), L"أهلا %u");
  Click(g.WelcomeEnabled);

  client.AddJoin(room, L"user7");
  std::vector<PostRecord> posts = PostsSettled(1);
  ASSERT_EQ(posts.size(), 1u) << "one welcome per join notice";
  EXPECT_EQ(Trimmed(posts[0].text), L"أهلا user7");

  // The same nick again after another line is a new join notice (each read on its own: a line and a notice that
  // come in one read of the room cannot be told apart from one message).
  client.AddLine(room, L"user8: hi");
  Settled();
  client.AddJoin(room, L"user7");
  posts = PostsSettled(2);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(Trimmed(posts[1].text), L"أهلا user7");
}

TEST_F(CannedTextRoads, APairAddedInItsEditorAnswersATriggerLineOnceInItsColours) {
  StartOnBotTab(L"Reply");
  ASSERT_FALSE(HasFatalFailure());
  ShowPage(bot::kOthersRepliesPage);
  auto r = bot().OthersReplies;
  TypeOver(r.WordBox, L"road word");
  TypeOver(r.AnswerBox, L"reply to %u");
  Click(r.AddButton);
  ASSERT_EQ(r.Words.Item(r.Words.Count() - 1), L"road word");
  EXPECT_EQ(r.AnswerBox.Text(), L"");
  Click(bot().OthersAutoReplyEnabled);

  client.AddLine(room, L"user7: I say road word here");
  const std::vector<PostRecord> posts = PostsSettled(1);
  ASSERT_EQ(posts.size(), 1u) << "one reply per line";
  EXPECT_EQ(Trimmed(posts[0].text), L"reply to user7");
  EXPECT_EQ(ColourAt(posts[0], 0), static_cast<long>(bot().OthersReplyColour.Color()));
  EXPECT_EQ(ColourAt(posts[0], 9), static_cast<long>(bot().OthersReplyNickColour.Color()));
}

TEST_F(CannedTextRoads, TheUsersOwnPhraseTypedInTheComposerIsAnsweredOnce) {
  StartOnBotTab(L"Own");
  ASSERT_FALSE(HasFatalFailure());
  ShowPage(bot::kOwnRepliesPage);
  Click(bot().OwnAutoReplyEnabled);
  Click(bot().BotButtons[15]);  // the enlarged room view shows the composer
  Type(composer().QuickSendBox, kOwnPhrase);
  PressEnter(composer().QuickSendBox);
  const std::vector<PostRecord> posts = PostsSettled(2);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, kOwnPhrase);
  EXPECT_EQ(Trimmed(posts[1].text), kOwnPhraseReply);
}

TEST_F(CannedTextRoads, TheAnnouncementsRotationPostsTheNextTextOncePerInterval) {
  StartOnBotTab(L"Rotation");
  ASSERT_FALSE(HasFatalFailure());
  ShowPage(bot::kAnnouncementsPage);
  auto s = bot().savedTexts;
  Choose(s.SavedCategoryChooser, kThreeTexts);
  ChooseRow(s.SavedTextList, 0);
  EXPECT_EQ(Trimmed(s.SavedTextBox.Text()), kThree[0]);
  // The period is not typed: its arrows step it from "60" down to "30" bot ticks of 400 ms.
  for (int i = 0; i < 40; ++i) ClickArrow(s.Announcements1Interval, false);
  ASSERT_EQ(s.Announcements1Interval.Text(), L"30");
  Click(s.Announcements1Enabled);
  const ULONGLONG enabled = GetTickCount64();
  for (int i = 0; i < 1000 && client.Posts().empty(); ++i) Pump(20);
  const ULONGLONG elapsed = GetTickCount64() - enabled;
  const std::vector<PostRecord> posts = PostsSettled(1);
  Click(s.Announcements1Enabled);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Trimmed(posts[0].text), kThree[1]);
  EXPECT_GE(elapsed, 11000u) << "posted before its interval";
  EXPECT_EQ(s.SavedTextList.SelectedIndex(), 1);
}

TEST_F(CannedTextRoads, ASavedTextAddedInANewCategoryIsSentWithItsButton) {
  StartOnBotTab(L"Saved");
  ASSERT_FALSE(HasFatalFailure());
  ShowPage(bot::kAnnouncementsPage);
  auto s = bot().savedTexts;
  TypeOver(FindWindowExW(s.SavedCategoryChooser.hwnd(), nullptr, L"Edit", nullptr), L"فئة الطريق");
  Click(s.categoryButtons[0]);
  Choose(s.SavedCategoryChooser, L"فئة الطريق");
  EXPECT_EQ(s.SavedTextList.Count(), 0);
  Type(s.SavedTextBox, L"نص الطريق");
  Click(s.AddSavedTextButton);
  ASSERT_EQ(s.SavedTextList.Count(), 1);
  EXPECT_EQ(s.SavedTextBox.Text(), L"");
  ChooseRow(s.SavedTextList, 0);
  Click(s.sendButton);
  const std::vector<PostRecord> posts = PostsSettled(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Trimmed(posts[0].text), L"نص الطريق");
  // The second rotation on the prayer tab offers the new category too.
  auto& chooser = support::Announcements2FrameControls(main().announcements2Frame).Announcements2CategoryChooser;
  EXPECT_GE(SendMessageW(chooser.hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(L"فئة الطريق")),
            0);
}

TEST_F(CannedTextRoads, TheQuickTextsReachTheRoomExactlyAndBlue) {
  StartOnBotTab(L"Quick");
  ASSERT_FALSE(HasFatalFailure());
  Click(bot().SalaamButton);
  Click(bot().SalaamReplyButton);
  Click(bot().FarewellButton);
  const std::vector<PostRecord> posts = PostsSettled(3);
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].text, bot::kSalaamText);
  EXPECT_EQ(posts[1].text, bot::kSalaamReplyText);
  EXPECT_EQ(posts[2].text, bot::kFarewellText);
  for (const auto& post : posts) EXPECT_EQ(ColourAt(post, 1), 0xFF0000);
}

TEST_F(CannedTextRoads, TheClearTextEditedInItsWindowIsSentByItsButton) {
  StartOnBotTab(L"Clear");
  ASSERT_FALSE(HasFatalFailure());
  auto& window = *main().clearTextWindow;
  std::wstring shown;
  WhenReady([&window] { return window.Loaded() && IsWindowVisible(window.Controls().form.hwnd()); },
            [&window, &shown] {
              shown = window.Controls().ClearTextTemplate.Text();
              TypeOver(window.Controls().ClearTextTemplate, L"road clear");
              Click(window.Controls().CloseButton);
            });
  Click(roomSection().RoomButtons[4]);
  EXPECT_FALSE(IsWindowVisible(window.Controls().form.hwnd()));
  EXPECT_NE(shown.find(L"الغرفة"), std::wstring::npos) << "the default filler";
  Click(bot().SendClearTextButton);
  const std::vector<PostRecord> posts = PostsSettled(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Trimmed(posts[0].text), L"road clear");
}

TEST_F(CannedTextRoads, WhileTheDebateRunsTheBotPostsItsTimeEachIntervalAndStillAnswers) {
  SteppedClock clock;
  delayClock = &clock;
  StartOnBotTab(L"Debate");
  ASSERT_FALSE(HasFatalFailure());
  ShowPage(bot::kOthersRepliesPage);
  Click(bot().OthersAutoReplyEnabled);
  ShowTab(shell::kFeatureTabs[5]);
  support::DebateFrameControls debate(main().debateFrame);
  TypeOver(debate.DebaterName, L"Ulvane");
  TypeOver(debate.DebateMinutes, L"5");
  TypeOver(debate.DebateSeconds, L"40");
  TypeOver(debate.DebatePostInterval, L"20");
  Click(debate.StartDebateButton);

  // " (O)   [الوقت المتبقي]---[Ulvane]---[00:", then the minutes and seconds counted down, two digits each.
  std::wstring notice = bot::ComposeRemainingTime(L"Ulvane", L"00", L"", L"").text;
  const std::size_t noticeLength = notice.size() + 4;
  notice.resize(notice.find(L"[00:") + 4);
  auto isNotice = [&](const PostRecord& post) {
    const std::wstring text = Trimmed(post.text);
    return text.size() == noticeLength && text.starts_with(notice) && ColourAt(post, 0) == 255;
  };
  std::vector<PostRecord> posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(isNotice(posts[0])) << "posted at once when the debate starts: " << testing::PrintToString(posts[0].text);

  clock.now += 1;  // the reply, a post of the bot's own as the notice is, keeps 400 ms from it
  client.AddLine(room, L"user7: السلام عليكم");
  posts = PostsSettled(2);
  ASSERT_EQ(posts.size(), 2u) << "the reply, and no notice before the interval";
  EXPECT_EQ(Trimmed(posts[1].text), L"وعليكم السلام يا user7 (رد تجريبي)");

  clock.now += 20;
  posts = PostsSettled(3);
  ASSERT_EQ(posts.size(), 3u) << "one notice per interval";
  EXPECT_TRUE(isNotice(posts[2])) << testing::PrintToString(posts[2].text) << " colour " << ColourAt(posts[2], 0);

  Click(debate.StopDebateButton);
  clock.now += 60;
  EXPECT_EQ(Settled().size(), 3u) << "a stopped debate posts nothing";
}

}  // namespace
}  // namespace roads
