// The road of one request: a verse asked for in the room arrives there once, and only for the user or the delegate.
#include "BotPanelFixture.h"
#include "bot/ShownInRoomLog.h"

namespace {

constexpr wchar_t kVersePost[] = L"[سورة البقرة:255][الله لا إله إلا هو الحي القيوم]";

TEST_F(BotPanelTest, TheDelegatesVerseRequestIsPostedOnce) {
  See(L"Deputy: البقرة255", 3);
  auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, kVersePost);
  EXPECT_EQ(posts[0].room, title);
  Tick(2);  // the bot's own post is now the newest line
  EXPECT_EQ(client.Posts().size(), 1u);
}

TEST_F(BotPanelTest, AStrangersIdenticalLineDoesNothing) {
  See(L"Stranger: البقرة255");
  See(L"Stranger: ..");
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(BotPanelTest, ABlankBetweenNameAndNumberAsksForNothing) {
  See(L"Deputy: البقرة 255");
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(BotPanelTest, NextPreviousAndCurrentVerse) {
  See(L"Me: البقرة1");
  See(L"Me: ..");
  See(L"Me: --");
  See(L"Me: *");
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 4u);
  EXPECT_EQ(posts[0].text.rfind(L"[سورة البقرة:1]", 0), 0u);
  EXPECT_EQ(posts[1].text, kVersePost);
  EXPECT_EQ(posts[2].text.rfind(L"[سورة البقرة:1]", 0), 0u);
  EXPECT_EQ(posts[3].text, posts[2].text);
}

TEST_F(BotPanelTest, AQuranSearchPostsTheFirstHitAndAFailedOnePostsNothing) {
  See(L"Deputy: &القيوم", 3);
  ASSERT_EQ(client.Posts().size(), 1u);
  EXPECT_EQ(client.Posts()[0].text, kVersePost);
  See(L"Deputy: &لايوجد", 3);
  EXPECT_EQ(client.Posts().size(), 1u);
}

TEST_F(BotPanelTest, NewMessagesAreMirroredIntoTheRoomLog) {
  See(L"Stranger: Hello THERE");
  EXPECT_NE(botControls().RoomLog.Text().find(L"Stranger: hello there"), std::wstring::npos) << botControls().RoomLog.Text().size();
}

// A stranger's message of 5,000 characters shows as its first characters and the cut mark.
TEST_F(BotPanelTest, TheRoomLogShowsALongMessageCutShort) {
  See(L"Stranger: " + std::wstring(5000, L'x'));
  const std::wstring log = botControls().RoomLog.Text();
  const std::wstring shown = L"Stranger: " + std::wstring(bot::kRoomLogPieceLimit, L'x') + bot::kRoomLogCutMark;
  EXPECT_EQ(log.substr(log.rfind(L'\r') + 1), shown);
}

// However many lines came before, the newest one is in view.
TEST_F(BotPanelTest, TheRoomLogKeepsItsNewestLineInView) {
  for (int i = 0; i < 40; ++i) See(L"Stranger: line " + std::to_wstring(i), 1);
  HWND log = botControls().RoomLog.hwnd();
  EXPECT_GT(SendMessageW(log, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  RECT client;
  GetClientRect(log, &client);
  POINTL last{};
  SendMessageW(log, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&last), static_cast<LPARAM>(botControls().RoomLog.Text().size() - 1));
  EXPECT_GE(last.y, client.top);
  EXPECT_LT(last.y, client.bottom);
}

}  // namespace

// Between ticks the room is watched at the bot's pace: oftener while the user types or a send of his waits for its
// line, so that his Enter and his next key fall in watches of their own.
TEST_F(BotPanelTest, TheNotesComeOftenerWhileTheUserTypes) {
  tovimo::ui::Timer& watch = botControls().RoomHistoryWatch;
  const int idle = static_cast<int>(bot::UserSends::kIdleNoteSeconds * 1000 + 0.5);
  const int typing = static_cast<int>(bot::UserSends::kTypingNoteSeconds * 1000 + 0.5);
  EXPECT_EQ(watch.precision(), tovimo::ui::Timer::Precision::Fine);
  watch.Tick();
  EXPECT_EQ(watch.Interval(), idle);
  client.TypeDraft(title, L"salam", 5, 5);
  watch.Tick();
  EXPECT_EQ(watch.Interval(), typing);
  for (int i = 0; i < 6; ++i) botClock.NextBotTick();
  watch.Tick();
  EXPECT_EQ(watch.Interval(), idle) << "the draft standing, untouched";
  client.TypeDraft(title, L"", 0, 0);
}
