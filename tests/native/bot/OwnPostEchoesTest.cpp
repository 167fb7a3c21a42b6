// The program's own posts coming back: each known by how the client shows it, taken back once, for a while.
#include "bot/OwnPostEchoes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotTickTest.h"

namespace bot {
namespace {

TEST(OwnPostEchoesTest, EachPostIsTakenBackOnceOldestFirstAndOnlyForAWhile) {
  OwnPostEchoes posts;
  posts.Remember(L"hi", 0);
  posts.Remember(L"hi", 1);
  EXPECT_TRUE(posts.TakeBack(L"hi", 2));
  EXPECT_TRUE(posts.TakeBack(L"hi", 2));
  EXPECT_FALSE(posts.TakeBack(L"hi", 2)) << "two posts come back twice, not three times";
  posts.Remember(L"late", 0);
  EXPECT_FALSE(posts.TakeBack(L"late", OwnPostEchoes::kWaitSeconds + 1));
}

TEST(OwnPostEchoesTest, EveryPostWaitsHoweverManyWait) {
  OwnPostEchoes posts;
  for (int i = 0; i < 1000; ++i) posts.Remember(L"post " + std::to_wstring(i), 5);
  for (int i = 999; i >= 0; --i) EXPECT_TRUE(posts.TakeBack(L"post " + std::to_wstring(i), 6)) << i;
  posts.Remember(L"old", 0);
  posts.Remember(L"new", OwnPostEchoes::kWaitSeconds);
  EXPECT_FALSE(posts.TakeBack(L"old", OwnPostEchoes::kWaitSeconds + 1)) << "long past any client's delay";
  EXPECT_TRUE(posts.TakeBack(L"new", OwnPostEchoes::kWaitSeconds + 1));
}

TEST(OwnPostEchoesTest, RememberingALongPostTakesLittle) {
  OwnPostEchoes posts;
  std::wstring article;
  while (article.size() < 30000) article += L"a: ";
  posts.Remember(article, 0);
  EXPECT_TRUE(posts.TakeBack(article, 0)) << "known by its start";
}

class OwnPostRoomTest : public BotTickTest {
 protected:
  OwnPostRoomTest() { host.HandPostsTo(bot); }
};

// Only the user's own nick brings a post back; the user's own line that merely begins like it is his.
TEST_F(OwnPostRoomTest, OnlyTheOwnNicksMessageIsThePostComingBack) {
  host.switches.OthersAutoReplyEnabled = true;
  host.switches.OwnAutoReplyEnabled = true;
  host.switches.DelegateMayRedDot = true;
  host.othersPairs = {{L"salam"}, {L"wa alaikum salam %u"}};
  host.ownPairs = {{L"السلام عليكم"}, {L"وعليكم السلام"}};
  host.Post(L"السلام عليكم ورحمة الله وبركاته");
  EXPECT_EQ(Tick(L"Me: السلام عليكم ورحمة الله وبركاته", 2), Calls{}) << "the post read back";
  EXPECT_EQ(Tick(L"Me: السلام عليكم", 2), Calls{L"post وعليكم السلام"}) << "the user's phrase";
  host.Post(L"hi a&b");
  EXPECT_EQ(Tick(L"user7: hi a&b", 1), Calls{}) << "no trigger, but not taken for the post either";
  EXPECT_EQ(Tick(L"Me: hi a&b", 1), Calls{}) << "the post, still waiting, comes back";
  host.Post(L"salam and welcome user7");
  EXPECT_EQ(Tick(L"user7: salam and welcome user7", 1), Calls{L"post wa alaikum salam user7"});
  host.Post(L"@red Bad2 is the rule");
  EXPECT_EQ(Tick(L"Deputy: @red user7", 1), (Calls{L"target user7", L"select user7", L"dot"}));
}

// The client shows a post at once; read right after it, the post comes back alone, and whoever writes next is
// read on his own.
TEST_F(OwnPostRoomTest, WhatComesRightAfterAPostIsReadOnItsOwn) {
  host.echo = true;
  host.switches.OthersAutoReplyEnabled = true;
  host.othersPairs = {{L"salam"}, {L"wa alaikum salam %u"}};
  EXPECT_EQ(Tick(L"user7: salam", 1), Calls{L"post wa alaikum salam user7"});
  EXPECT_EQ(Tick(L"user8: salam", 1), Calls{L"post wa alaikum salam user8"});
}

// However many of the program's posts wait to come back, each one read back runs nothing: nor a welcome of a clone
// named as a search, nor one that reads as the user's line asking for a verse, nor one that writes a whisper block.
TEST_F(OwnPostRoomTest, EveryPostComingBackRunsNothingHoweverManyWait) {
  std::vector<std::wstring> posted;
  for (int i = 0; i < 40; ++i) {
    posted.push_back(L"welcome &الله" + std::to_wstring(i));
    posted.push_back(L"welcome Me: البقرة" + std::to_wstring(i));
    posted.push_back(L"(whisper)\r***** Whisper\r&الله" + std::to_wstring(i) + L"\r***** End Whisper");
  }
  for (const std::wstring& post : posted) bot.RememberPost(post, L"", L"");
  host.now = 1.5;
  // The client shows them one after another, a tick's worth between two ticks.
  for (std::size_t i = 0; i < posted.size(); ++i) {
    host.Say(L"Me: " + posted[i]);
    host.now += UserSends::kLengthSeconds;
    bot.NoteRoomLength();
    if (i % RoomBot::kMessagesPerTick == RoomBot::kMessagesPerTick - 1) {
      EXPECT_EQ(Ticks(1), Calls{}) << i;
    }
  }
  EXPECT_EQ(Ticks(1), Calls{});
  EXPECT_EQ(Tick(L"Me: welcome &الله0", 1), Calls{L"search welcome الله0"}) << "the user's own line afterwards";
}

// The program's own welcome of a joiner whose nick holds a forbidden word runs no sanction and no clear text.
TEST_F(OwnPostRoomTest, AnOwnPostComingBackRunsNoStep) {
  host.echo = true;
  host.switches.WelcomeEnabled = true;
  host.switches.ForbiddenWordSanction = true;
  host.switches.ForbiddenPartialMatch = true;
  host.switches.ClearTextAfterKick = true;
  host.lists.ForbiddenWords = {L"qzxforbid"};
  EXPECT_EQ(Tick(L"*** qzxforbid_boy has joined the room", 5), (Calls{L"joined qzxforbid_boy", L"post welcome qzxforbid_boy"}));
  // A post of nothing but a code (a welcome "%u" of a joiner named so) comes back as the user's search.
  host.echo = false;
  host.Post(L"(&word)");
  EXPECT_EQ(Tick(L"Me: (&word)", 2), Calls{});
  Tick(L"user7: hi", 1);
  EXPECT_EQ(Tick(L"Me: (&word)", 2), Calls{L"search (word)"}) << "typed by the user later";
}

}  // namespace
}  // namespace bot
