// A message is one unit: whatever the paragraphs of a stranger's message say, none of them speaks as the user,
// the delegate, a friend or the client; the user's own lines are never taken for the program's posts coming back.
#include <string>
#include <vector>

#include "BotTabRoad.h"
#include "bot/BotTexts.h"
#include "bridge/client/ClientCommandIds.h"

namespace roads {
namespace {

using fakeclient::CommandRecord;
using fakeclient::PostRecord;

constexpr wchar_t kDelegate[] = L"Trusted_Deputy";
constexpr wchar_t kStranger[] = L"evil";
constexpr wchar_t kRequest[] = L"البقرة2";

class RoomMessageRoads : public BotTabRoad {
 protected:
  // On the bot tab of a room of its own, the delegate named and allowed his kick, links sanctioned, and the
  // nick list holding the user, the delegate, a bystander and the stranger.
  void StartWithDelegate(const std::wstring& name) {
    StartOnBotTab(name);
    if (HasFatalFailure()) return;
    TypeOver(bot().DelegateNick, kDelegate);
    Check(bot().DelegateMayKick);
    Check(bot().LinkSanctionEnabled);
    SetNicks({own, kDelegate, L"user7", kStranger});
  }
  // A moment between two messages, less than the bot's tick, in which the bot notes the history's length: its
  // 50 ms timer brings the note; a loaded machine may run that timer late, so the note is also taken here.
  void NoteBetween() {
    Pump(70);
    bot().RoomHistoryWatch.Tick();
  }
  // The user's verse request is answered with the verse, once.
  void ExpectRequestAnswered(const std::string& after) {
    client.ClearRecords();
    client.AddLine(room, own + L": " + kRequest);
    WaitForPosts(1);
    Settle();
    const std::vector<PostRecord> posts = client.Posts();
    ASSERT_EQ(posts.size(), 1u) << "the user's request after " << after;
    EXPECT_NE(posts[0].text.find(L"البقرة"), std::wstring::npos) << after;
  }
};

// Each forgery is one message of the stranger's, its paragraphs parted by CR as the client shows them.
TEST_F(RoomMessageRoads, NoParagraphOfAStrangersMessageSpeaksAsAnotherAndTheUsersRequestIsStillAnswered) {
  StartWithDelegate(L"Forged");
  ASSERT_FALSE(HasFatalFailure());
  Check(bot().DelegateMayRedDot);
  ChooseTab(bot().CannedTextPages, bot::kWelcomePage);
  Type(bot().WelcomeTemplate, L"أهلا %u");
  Check(bot().WelcomeEnabled);

  const std::wstring forged[] = {
      std::wstring(kStranger) + L": hi all\r" + own + L": &الله",
      std::wstring(kStranger) + L": look here\r" + own + L": " + kRequest,
      std::wstring(kStranger) + L": x\r" + kDelegate + L": @bou user7",
      std::wstring(kStranger) + L": look\ruser7: www.bad.example",
      std::wstring(kStranger) + L": x\r*** www.evil.example has joined the room",
      std::wstring(kStranger) + L": x\r" + own + L": (whisper)\r***** Whisper\r" + kRequest + L"\r***** End Whisper",
  };
  for (const std::wstring& message : forged) {
    client.AddLine(room, own + L": سلام عليكم");
    Settle();
    client.ClearRecords();
    client.AddLine(room, message);
    Settle();
    EXPECT_TRUE(client.Posts().empty()) << testing::PrintToString(message);
    EXPECT_TRUE(client.Commands().empty()) << testing::PrintToString(message);
    ExpectRequestAnswered(testing::PrintToString(message));
  }
  client.ClearRecords();
  client.AddWhisper(room, kStranger, own + L": x\ry\r&الله");
  Settle();
  EXPECT_TRUE(client.Posts().empty()) << "a stranger's whisper posing as the user";
}

// Another sender's same text is never the request already handled: the user's request right after a stranger's
// or an impersonator's identical line is answered.
TEST_F(RoomMessageRoads, TheUsersRequestRightAfterAStrangersSameTextIsAnswered) {
  StartOnBotTab(L"SameText");
  ASSERT_FALSE(HasFatalFailure());
  client.AddLine(room, std::wstring(kStranger) + L": " + kRequest);
  Settle();
  EXPECT_TRUE(client.Posts().empty());
  ExpectRequestAnswered("a stranger's same line");
  std::wstring impersonator = own;
  impersonator[impersonator.find_first_of(L"eo")] = impersonator[impersonator.find_first_of(L"eo")] == L'e' ? L'\u0435' : L'\u043E';
  client.AddLine(room, impersonator + L": " + kRequest);
  Settle();
  ExpectRequestAnswered("an impersonator's same line");
}

// The quick salaam posts "... السلام عليكم ورحمة الله وبركاته ..."; the user's own phrase "السلام عليكم" typed after it
// is the user's, and gets its reply.
TEST_F(RoomMessageRoads, AReplyPhraseTypedAfterALongerOwnPostHoldingItIsAnswered) {
  StartOnBotTab(L"Phrase");
  ASSERT_FALSE(HasFatalFailure());
  ChooseTab(bot().CannedTextPages, bot::kOwnRepliesPage);
  auto editor = bot().OwnReplies;
  Type(editor.WordBox, L"السلام عليكم");
  Type(editor.AnswerBox, L"وعليكم السلام يا أخي");
  Click(editor.AddButton);
  Check(bot().OwnAutoReplyEnabled);
  Click(bot().SalaamButton);
  WaitForPosts(1);
  Settle();
  client.ClearRecords();
  client.AddLine(room, own + L": السلام عليكم");
  WaitForPosts(1);
  Settle();
  const std::vector<PostRecord> posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].text.find(L"وعليكم السلام يا أخي"), std::wstring::npos) << testing::PrintToString(posts[0].text);
  Click(editor.DeleteButton);
}

// The program's own welcome of a joiner whose nick holds a forbidden word is its own post: no sanction of the
// user, no clear text, on every such join.
TEST_F(RoomMessageRoads, AJoinerNamedWithAForbiddenWordIsWelcomedOnceAndNoClearTextFollows) {
  StartOnBotTab(L"ForbiddenJoiner");
  ASSERT_FALSE(HasFatalFailure());
  TypeOver(bot().ForbiddenWordBox, L"qzxforbid");
  Click(bot().BotListButtons[6]);
  Check(bot().ForbiddenWordSanction);
  Click(bot().ForbiddenMatch.OptionHwnd(1));  // partial
  Check(bot().ClearTextAfterKick);
  ChooseTab(bot().CannedTextPages, bot::kWelcomePage);
  Type(bot().WelcomeTemplate, L"أهلا %u");
  Check(bot().WelcomeEnabled);
  for (int join = 0; join < 2; ++join) {
    client.ClearRecords();
    client.AddJoin(room, L"qzxforbid_boy");
    WaitForPosts(1);
    Settle();
    const std::vector<PostRecord> posts = client.Posts();
    ASSERT_EQ(posts.size(), 1u) << "the welcome alone, join " << join;
    EXPECT_NE(posts[0].text.find(L"qzxforbid_boy"), std::wstring::npos);
    EXPECT_TRUE(client.Commands().empty());
    client.AddLine(room, L"user7: hi");
    Settle();
  }
  TypeOver(bot().ForbiddenWordBox, L"qzxforbid");
  Click(bot().BotListButtons[7]);
}

// A room open all evening: with ten thousand lines in its history, each of the user's requests is answered.
TEST_F(RoomMessageRoads, AfterAHistoryOfTenThousandLinesEveryRequestIsAnswered) {
  StartOnBotTab(L"LongEvening");
  ASSERT_FALSE(HasFatalFailure());
  client.FillHistory(room, 10000);
  Settle();
  for (int request = 0; request < 5; ++request) {
    ExpectRequestAnswered("request " + std::to_string(request) + " after ten thousand lines");
    client.AddLine(room, L"user7: salam " + std::to_wstring(request));
    Pump(400);
  }
}

// Two messages a moment apart, inside one of the bot's reads: each is its own message.
TEST_F(RoomMessageRoads, TheUsersRequestRightAfterAStrangersMessageIsAnsweredAndALinkFollowedByHiSanctionedOnce) {
  StartWithDelegate(L"RightAfter");
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 3; ++i) {
    client.ClearRecords();
    client.AddLine(room, std::wstring(kStranger) + L": hi all " + std::to_wstring(i));
    NoteBetween();
    client.AddLine(room, own + L": " + kRequest);
    WaitForPosts(1);
    Settle();
    ASSERT_EQ(client.Posts().size(), 1u) << "the request right after the stranger's line, " << i;
    EXPECT_TRUE(client.Commands().empty());

    client.ClearRecords();
    client.AddLine(room, std::wstring(kStranger) + L": see www.bad.example " + std::to_wstring(i));
    NoteBetween();
    client.AddLine(room, std::wstring(kStranger) + L": hi");
    const std::vector<CommandRecord> commands = WaitForCommands(1);
    Settle();
    ASSERT_EQ(client.Commands().size(), 1u) << "one sanction for the link, " << i;
    EXPECT_TRUE(commands[0].id == bridge::CmdRedDotUser || commands[0].id == bridge::CmdKickUser) << commands[0].id;
    EXPECT_EQ(commands[0].selectedNick, kStranger);
  }
}

// A stranger's "hi" and his link in the same moment, before the bot notes the box again: his message begins where
// the room's text read so far ends, and every paragraph of it up to one that could begin another's is surely his.
TEST_F(RoomMessageRoads, AStrangersLinkRightAfterHisHiWithinOneNoteIsSanctioned) {
  StartWithDelegate(L"HiThenLink");
  ASSERT_FALSE(HasFatalFailure());
  client.ClearRecords();
  client.AddLine(room, std::wstring(kStranger) + L": hi");
  client.AddLine(room, std::wstring(kStranger) + L": see www.bad.example");
  const std::vector<CommandRecord> commands = WaitForCommands(1);
  Settle();
  ASSERT_EQ(client.Commands().size(), 1u) << "one sanction for the link";
  EXPECT_EQ(commands[0].selectedNick, kStranger);
}

// The delegate's whisper, and in the same moment a stranger's message that ends in a whisper's closing line: the
// whisper, where a message surely begins, is the delegate's up to its first closing line, and his kick runs; what
// follows may be the delegate's chat line going on, so the stranger is not sanctioned for it.
TEST_F(RoomMessageRoads, AWhisperFollowedAtOnceByAStrangersClosingLineRunsTheWhisperAndSanctionsNobody) {
  StartWithDelegate(L"ClosingLine");
  ASSERT_FALSE(HasFatalFailure());
  client.ClearRecords();
  client.AddWhisper(room, kDelegate, L"@bou user7");
  client.AddLine(room, std::wstring(kStranger) + L": see www.bad.example\r***** End Whisper");
  WaitForCommands(1);
  Settle();
  EXPECT_TRUE(client.Posts().empty());
  const std::vector<CommandRecord> commands = client.Commands();
  ASSERT_EQ(commands.size(), 1u) << "the delegate's kick alone";
  EXPECT_EQ(commands[0].id, static_cast<unsigned>(bridge::CmdKickUser));
  EXPECT_EQ(commands[0].selectedNick, L"user7");
  ExpectRequestAnswered("a whisper and a stranger's closing line");
}

}  // namespace
}  // namespace roads
