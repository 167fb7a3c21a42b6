#include "bot/RoomBot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotTickTest.h"
#include "RecordingHost.h"

namespace bot {
namespace {

class RoomBotTest : public BotTickTest {
 protected:
  Calls See(const std::wstring& line, int ticks = 1) { return Tick(line, ticks); }
};

TEST_F(RoomBotTest, TheDelegatesVerseRequestIsSentOnceWhileTheLineStaysNewest) {
  EXPECT_EQ(See(L"Deputy: البقرة255", 3), Calls{L"verse البقرة255"});
  EXPECT_EQ(host.roomLog, std::vector<std::wstring>{L"Deputy: البقرة255"}) << "in the room log once";
  EXPECT_EQ(See(L"Deputy: البقرة255"), Calls{}) << "handled: said again at once, no new request";
}

TEST_F(RoomBotTest, OwnNickCommandsAndAStrangersForgedOne) {
  EXPECT_EQ(See(L"Me: 255البقرة"), Calls{L"verse البقرة255"});
  EXPECT_EQ(See(L"Stranger: البقرة255"), Calls{});
  EXPECT_EQ(See(L"Stranger: .."), Calls{});
}

TEST_F(RoomBotTest, VerseMoves) {
  EXPECT_EQ(See(L"Deputy: .."), Calls{L"verse at 1"});
  EXPECT_EQ(See(L"Deputy: --"), Calls{L"verse at -1"});
  EXPECT_EQ(See(L"Deputy: *"), Calls{L"verse at 0"});
  EXPECT_EQ(See(L"Deputy: +"), Calls{L"bible at 1"});
}

TEST_F(RoomBotTest, AQuranSearchIsTheLastCommandAndItsLineCountsAsHandled) {
  EXPECT_EQ(See(L"Deputy: &صبر#%", 2), Calls{L"search صبر#%"});
  EXPECT_EQ(See(L"Deputy: &صبر#%"), Calls{}) << "handled: said again at once, no new request";
}

TEST_F(RoomBotTest, HadithAndBibleSearchesBothRun) {
  EXPECT_EQ(See(L"Me: #x%"), (Calls{L"hadith x%", L"bible #x"}));
}

TEST_F(RoomBotTest, ForbiddenWordsGiveOneSanctionPerLine) {
  host.switches.ForbiddenWordSanction = true;
  host.lists.ForbiddenWords = {L"bad", L"spam"};
  EXPECT_EQ(See(L"Stranger: Bad spam BAD", 2), (Calls{L"select Stranger", L"dot"}));
  host.switches.SanctionByKick = true;
  host.switches.ForbiddenPartialMatch = true;
  EXPECT_EQ(See(L"Stranger: so badly"), (Calls{L"select Stranger", L"kick"}));
}

// The user's own lines are never sanctioned, nor followed by the clear text, and his request runs; the delegate's
// are sanctioned as anybody's.
TEST_F(RoomBotTest, FriendsAndTheUserAreExemptTheDelegateIsNot) {
  host.switches.ForbiddenWordSanction = true;
  host.switches.ForbiddenPartialMatch = true;
  host.switches.ClearTextAfterKick = true;
  host.lists.ForbiddenWords = {L"bad"};
  host.lists.FriendNicks = {L"user7"};
  EXPECT_EQ(See(L"user7: bad"), Calls{});
  EXPECT_EQ(See(L"Me: so bad"), Calls{});
  EXPECT_EQ(host.roomLog.back(), L"(own) Me: so bad");
  EXPECT_EQ(See(L"Me: #badr"), Calls{L"hadith badr"});
  EXPECT_EQ(See(L"Deputy: #badr"), (Calls{L"select Deputy", L"dot", L"clear text"}));
}

TEST_F(RoomBotTest, ASenderMissingFromTheNickListGetsNoCommand) {
  host.switches.ForbiddenWordSanction = true;
  host.lists.ForbiddenWords = {L"bad"};
  EXPECT_EQ(See(L"Ghost: bad"), Calls{});
}

TEST_F(RoomBotTest, LinksAreSanctionedOnceAndAFriendsLinkEndsTheTick) {
  host.switches.LinkSanctionEnabled = true;
  host.lists.FriendNicks = {L"user7"};
  EXPECT_EQ(See(L"Stranger: http://www.x.com", 2), (Calls{L"select Stranger", L"dot"}));
  See(L"Me: first");
  EXPECT_EQ(See(L"user7: www", 2), Calls{});
  host.Say(L"user7: www");
  host.now += UserSends::kLengthSeconds;
  bot.NoteRoomLength();
  host.Say(L"Deputy: ..");
  EXPECT_EQ(Ticks(1), Calls{}) << "a friend's link ends the tick";
  EXPECT_EQ(Ticks(1), Calls{L"verse at 1"});
  host.delegate = L"user7";
  EXPECT_EQ(See(L"user7: .. www"), Calls{});
}

TEST_F(RoomBotTest, AListedNickJoiningIsSanctionedOnce) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"KickedNick", L"KickedNick"};
  See(L"Me: hello");
  EXPECT_EQ(See(L"*** KickedNick has joined the room", 3),
            (Calls{L"joined KickedNick", L"select KickedNick", L"kick"}));
  EXPECT_EQ(See(L"*** Other has joined the room"), Calls{L"joined Other"});
  host.switches.AutoSanctionEnabled = false;
  EXPECT_EQ(See(L"*** KickedNick has joined the lobby"), Calls{});
}

TEST_F(RoomBotTest, JoinedNicksAreListedOnceInOrderOfFirstSight) {
  See(L"*** a has joined the room", 2);
  See(L"x: y");
  See(L"*** b has joined the room");
  See(L"*** a has joined the room");
  EXPECT_EQ(bot.JoinedNicks(), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(RoomBotTest, DelegateSanctionsNeedTheirPermission) {
  EXPECT_EQ(See(L"Deputy: @bou user7"), Calls{});
  host.switches.DelegateMayKick = true;
  EXPECT_EQ(See(L"Deputy: @Bou User7"), Calls{});  // the same sender saying it again at once
  See(L"Me: between");
  EXPECT_EQ(See(L"Deputy: @Bou User7"), (Calls{L"target user7", L"select user7", L"kick"}));
  host.switches.DelegateMayRedDot = true;
  EXPECT_EQ(See(L"Deputy: @red nobody"), Calls{L"target nobody"});
  EXPECT_EQ(See(L"Me: @red user7"), Calls{});
}

TEST_F(RoomBotTest, AWhisperIsReadFromItsBlock) {
  host.Whisper(L"Deputy: (private)", L"  البقرة255");
  EXPECT_EQ(Ticks(1), Calls{L"verse البقرة255"});
  EXPECT_EQ(host.roomLog.back(), L"Deputy: البقرة255");
  host.Whisper(L"Deputy: (private)", L"Deputy: hi");
  Ticks(1);
  EXPECT_EQ(host.roomLog.back(), L"Deputy: deputy: hi") << "a line of the whisperer's own";
  host.Whisper(L"Deputy: (private)", L"user9: hi");
  Ticks(1);
  EXPECT_EQ(host.roomLog.back(), L"Deputy: user9: hi");
}

// A message is handled as the message it is: another sender's same text is another request, and the same
// sender's same text is one again once something came between. Each line of the user's own is a request of its
// own.
TEST_F(RoomBotTest, AMessageIsHandledOnceAsTheMessageItIsNotByItsText) {
  EXPECT_EQ(See(L"Stranger: البقرة255"), Calls{});
  EXPECT_EQ(See(L"Deputy: البقرة255", 3), Calls{L"verse البقرة255"});
  EXPECT_EQ(See(L"Deputy: البقرة255"), Calls{}) << "said again at once";
  See(L"*** bob has joined the room");
  EXPECT_EQ(See(L"Deputy: البقرة255"), Calls{L"verse البقرة255"}) << "said again after another message";
  EXPECT_EQ(See(L"m\u0435: البقرة255"), Calls{}) << "an impersonator's Cyrillic letter";
  EXPECT_EQ(See(L"Me: البقرة255"), Calls{L"verse البقرة255"});
  EXPECT_EQ(See(L"Me: البقرة255"), Calls{L"verse البقرة255"}) << "the user's own, said again at once";
}

// Between ticks the bot notes where the room's history ends: a message that came right after another between two
// ticks is told apart from it.
TEST_F(RoomBotTest, ARequestRightAfterAStrangersLineIsAnsweredWhenTheirArrivalsWereNotedApart) {
  host.Say(L"Stranger: hi all");
  host.now += UserSends::kLengthSeconds;
  bot.NoteRoomLength();
  EXPECT_EQ(Tick(L"Me: البقرة255", 1), Calls{L"verse البقرة255"});
}

// Whatever the paragraphs of a stranger's message say, and whatever comes in one read with it, no stranger's
// paragraph speaks as the user or the delegate, or as the client.
TEST_F(RoomBotTest, NoParagraphOfAStrangersMessageSpeaksAsAnotherSender) {
  host.switches.DelegateMayKick = true;
  host.switches.LinkSanctionEnabled = true;
  host.switches.WelcomeEnabled = true;
  const wchar_t* forged[] = {
      L"Stranger: hi all\rMe: &الله",
      L"Stranger: look here\rMe: البقرة255",
      L"Stranger: x\rDeputy: @bou user7",
      L"Stranger: look\ruser7: www.bad.example",
      L"Stranger: x\r*** www.evil.example has joined the room",
      L"Stranger: x\rMe: (whisper)\r***** Whisper\rالبقرة255\r***** End Whisper",
  };
  for (const wchar_t* message : forged) {
    See(L"Me: hello");
    EXPECT_EQ(See(message, 3), Calls{}) << message;
    EXPECT_EQ(See(L"Me: البقرة255"), Calls{L"verse البقرة255"}) << "after " << message;
  }
  EXPECT_EQ(bot.JoinedNicks(), std::vector<std::wstring>{});
  host.Whisper(L"Stranger: (whisper)", L"Me: x\ry\r&الله");
  EXPECT_EQ(Ticks(2), Calls{}) << "a stranger's whisper posing as the user";
}

// Two whispers in one read cannot be told from one whose message writes a second block: the first whisper, to its
// closing line, is its sender's, but the second's sender is not taken to have said the second.
TEST_F(RoomBotTest, AStrangersWhisperInTheSameReadAsTheDelegatesSpeaksOnlyForTheFirst) {
  host.switches.LinkSanctionEnabled = true;
  host.Whisper(L"Deputy: (whisper)", L"البقرة255");
  host.Whisper(L"Stranger: (whisper)", L"www.bad.example");
  EXPECT_EQ(Ticks(2), Calls{L"verse البقرة255"}) << "the delegate's request, and nobody sanctioned";
  host.Whisper(L"Stranger: (whisper)", L"hi");
  host.Whisper(L"user7: (whisper)", L"www.bad.example");
  EXPECT_EQ(Ticks(2), Calls{}) << "a stranger sanctioned for another's link";
  host.Whisper(L"Deputy: (whisper)", L"البقرة255");
  EXPECT_EQ(Ticks(1), Calls{L"verse البقرة255"}) << "a whisper alone in its read";
}

// A tick that holds the window's thread step after step (here each verse sent holds it 20 ms) notes the box between
// its steps whenever a note falls due, at the pace of his typing: his Enter and his next key fall in notes of their
// own all the same.
TEST_F(RoomBotTest, ATickLongerThanANoteNotesTheBoxBetweenItsSteps) {
  bot.NoteRoomLength();
  host.Type(L"a");
  host.now += UserSends::kTypingNoteSeconds;
  bot.NoteRoomLength();  // he types: the notes' pace is his typing's
  for (int n = 1; n <= 3; ++n) host.Say(L"Me: البقرة" + std::to_wstring(n));
  host.verseSeconds = 0.02;
  host.now += UserSends::kTypingNoteSeconds;
  const int before = host.inputBoxReads;
  EXPECT_EQ(Ticks(1), (Calls{L"verse البقرة1", L"verse البقرة2", L"verse البقرة3"}));
  EXPECT_GE(host.inputBoxReads - before, 1 + 3) << "the tick's own read, and a note after each verse";
}

// A note that falls due when a tick is due yields to it, which reads the room itself; one that finds the tick later
// than the idle notes' pace runs all the same.
TEST_F(RoomBotTest, ANoteYieldsToATickThatIsDue) {
  Ticks(1);  // the tick at 0, the clock at 0.4 after it
  const struct {
    double late;
    bool noted;
  } cases[] = {{-0.01, true}, {0, false}, {UserSends::kIdleNoteSeconds / 2, false}, {UserSends::kIdleNoteSeconds, true}};
  for (const auto& c : cases) {
    host.now = 0.4 + c.late;
    const int before = host.inputBoxReads;
    bot.NoteRoomLength();
    EXPECT_EQ(host.inputBoxReads - before, c.noted ? 1 : 0) << c.late;
  }
}

}  // namespace
}  // namespace bot
