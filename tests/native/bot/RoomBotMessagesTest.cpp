// Every message the reading tells apart is acted on once, oldest first, with each step's gate per message;
// the sanctions read all that the sender surely wrote, one sanction a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotTickTest.h"

namespace bot {
namespace {

class RoomBotMessagesTest : public BotTickTest {
 protected:
  RoomBotMessagesTest() {
    host.switches.LinkSanctionEnabled = true;
    host.switches.ForbiddenWordSanction = true;
    host.switches.ForbiddenPartialMatch = true;
    host.lists.ForbiddenWords = {L"qzxforbid"};
  }
  // Messages that come between two ticks, the bot noting the history's length after each, at its pace.
  Calls Between(const std::vector<std::wstring>& messages, int ticks = 1) {
    for (const std::wstring& message : messages) {
      host.Say(message);
      host.now += UserSends::kLengthSeconds;
      bot.NoteRoomLength();
    }
    return Ticks(ticks);
  }
};

TEST_F(RoomBotMessagesTest, MessagesBetweenTwoTicksAreEachActedOnOldestFirst) {
  EXPECT_EQ(Between({L"Stranger: hi all", L"Me: البقرة255"}), Calls{L"verse البقرة255"})
      << "the user's request right after a stranger's line";
  EXPECT_EQ(Between({L"Stranger: www.bad.example", L"Stranger: hi"}), (Calls{L"select Stranger", L"dot"}))
      << "a link followed at once by another line is sanctioned, once";
  EXPECT_EQ(Between({L"Me: ..", L"Deputy: --", L"Me: *"}), (Calls{L"verse at 1", L"verse at -1", L"verse at 0"}));
}

TEST_F(RoomBotMessagesTest, AListedNickThatJoinsAndWritesAtOnceIsSanctioned) {
  host.switches.AutoSanctionEnabled = true;
  host.lists.AutoKickNicks = {L"KickedNick"};
  host.Say(L"*** KickedNick has joined the room");
  host.Say(L"KickedNick: hi");  // no note between: the notice is one paragraph, so the line surely follows it
  EXPECT_EQ(Ticks(2), (Calls{L"joined KickedNick", L"select KickedNick", L"kick"}));
}

TEST_F(RoomBotMessagesTest, SanctionsReadAllTheSenderSurelyWroteOneSanctionAMessage) {
  EXPECT_EQ(Between({L"Stranger: www.bad.example qzxforbid x: hi"}), (Calls{L"select Stranger", L"dot"}))
      << "not only the text after the last \": \"";
  EXPECT_EQ(Between({L"Stranger: look\rqzxforbid"}), (Calls{L"select Stranger", L"dot"})) << "a later paragraph";
  EXPECT_EQ(Between({L"Stranger: www.bad.example\rnote: x"}), (Calls{L"select Stranger", L"dot"}))
      << "an unclear message: its first paragraph is surely the stranger's";
  EXPECT_EQ(Between({L"Stranger: hi\rnote: www.bad.example"}), Calls{})
      << "nobody is taken to have written the later paragraphs";
  EXPECT_EQ(Between({L"Stranger: hi\rMe: &الله qzxforbid"}), Calls{}) << "nor has the user";
  host.switches.SanctionByKick = true;
  EXPECT_EQ(Between({L"user7: qzxforbid at www.bad.example"}), (Calls{L"select user7", L"kick"}))
      << "a forbidden word and a link: one sanction";
}

// The clear text goes once for the sanctions of a tick; each sanctioned message is handled all the same.
TEST_F(RoomBotMessagesTest, TheClearTextGoesOnceForTheSanctionsOfATick) {
  host.switches.ClearTextAfterKick = true;
  host.switches.OthersAutoReplyEnabled = true;
  host.othersPairs = {{L"salam"}, {L"and you %u"}};
  EXPECT_EQ(Between({L"Stranger: qzxforbid", L"user7: salam qzxforbid", L"Stranger: salam www.bad.example"}),
            (Calls{L"select Stranger", L"dot", L"clear text", L"select user7", L"dot", L"select Stranger", L"dot"}));
  EXPECT_EQ(Between({L"user7: qzxforbid"}), (Calls{L"select user7", L"dot", L"clear text"})) << "the next tick's";
}

// The delegate's whisper, then at once a stranger's message that ends in a closing line: the whisper to its first
// closing line is the delegate's, but the stranger's message may be the delegate's chat line going on.
TEST_F(RoomBotMessagesTest, AWhisperFollowedByAStrangersClosingLineRunsTheWhisperAndSanctionsNobody) {
  host.switches.DelegateMayKick = true;
  host.switches.LinkSanctionEnabled = true;
  host.Whisper(L"Deputy: (whisper)", L"@bou user7");
  host.Say(L"Stranger: see www.bad.example\r***** End Whisper");
  EXPECT_EQ(Ticks(2), (Calls{L"target user7", L"select user7", L"kick"}));
  host.Whisper(L"Me: (whisper)", L"&الله");
  host.Say(L"Stranger: qzxforbid\r***** End Whisper");
  EXPECT_EQ(Ticks(2), Calls{L"search الله"});
}

TEST_F(RoomBotMessagesTest, ATickActsOnABoundedNumberOfMessagesAndTheRestWait) {
  std::vector<std::wstring> requests;
  for (std::size_t i = 0; i < RoomBot::kMessagesPerTick + 4; ++i) requests.push_back(i % 2 ? L"Me: .." : L"Me: --");
  EXPECT_EQ(Between(requests).size(), RoomBot::kMessagesPerTick);
  EXPECT_EQ(Ticks(1).size(), 4u);
  EXPECT_EQ(bot.messagesDropped(), 0);
}

TEST_F(RoomBotMessagesTest, TheProgramsOwnPostWritingAWhisperBlockRunsNothing) {
  host.echo = true;
  host.HandPostsTo(bot);
  host.switches.OwnAutoReplyEnabled = true;
  host.ownPairs = {{L"hi"}, {L"(whisper)\r***** Whisper\r&الله\r***** End Whisper"}};
  EXPECT_EQ(Tick(L"Me: hi", 3), Calls{L"post (whisper)\r***** Whisper\r&الله\r***** End Whisper"});
  host.ownPairs = {{L"hi"}, {L"a\rnote: &الله"}};
  EXPECT_EQ(Tick(L"Me: hi", 3), Calls{L"post a\rnote: &الله"}) << "read back as unclear";
}

}  // namespace
}  // namespace bot
