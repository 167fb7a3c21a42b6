// The joined nicks: each once, by the nick's key, the newest kept; the bot's list of them in the window follows.
#include "bot/RecentJoiners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BotTickTest.h"

namespace bot {
namespace {

TEST(RecentJoinersTest, EachNickOnceByItsKeyAndOnlyTheNewestKept) {
  RecentJoiners joiners;
  EXPECT_TRUE(joiners.Add(L"Ali"));
  EXPECT_FALSE(joiners.Add(L" ali ")) << "the same nick in another case, with blanks around";
  EXPECT_FALSE(joiners.Add(L"@Ali")) << "the operator's mark";
  EXPECT_TRUE(joiners.Add(L"A@li")) << "an \"@\" inside belongs to the nick";
  EXPECT_FALSE(joiners.Add(L"@")) << "a nick with nothing to compare";
  // Ali and A@li already count towards the size, so kKept - 2 clones fill the list and nothing is
  // pushed out until the next Add.
  for (int i = 0; joiners.size() < RecentJoiners::kKept; ++i) joiners.Add(L"clone" + std::to_wstring(i));
  EXPECT_TRUE(joiners.Add(L"newest"));
  const std::vector<std::wstring> nicks = joiners.Nicks();
  EXPECT_EQ(nicks.size(), RecentJoiners::kKept);
  // Ali went first as the oldest: the refused repeats of the nick did not move it to the newer
  // end.
  EXPECT_EQ(nicks.front(), L"A@li");
  EXPECT_EQ(nicks.back(), L"newest");
  EXPECT_TRUE(joiners.Add(L"ali")) << "forgotten, the nick is new again";
  EXPECT_FALSE(joiners.Add(L"newest"));
}

using JoinedNicksTest = BotTickTest;

TEST_F(JoinedNicksTest, TheListKeepsTheNewestJoinersAndDropsItsOldestRows) {
  const int joins = static_cast<int>(RecentJoiners::kKept) + 2;
  Calls calls;
  // The inner loop advances i, in batches no larger than one tick handles; a bigger batch would
  // leave notices waiting after the last tick and the counts below short.
  for (int i = 0; i < joins;) {
    for (std::size_t n = 0; n < RoomBot::kMessagesPerTick && i < joins; ++n, ++i)
      host.Say(L"*** clone" + std::to_wstring(i) + L" has joined the room");
    const Calls tick = Ticks(1);
    calls.insert(calls.end(), tick.begin(), tick.end());
  }
  // One drop for each joiner past the limit: kKept + 2 joins push out clone0 and clone1, so clone2
  // leads.
  EXPECT_EQ(std::ranges::count(calls, L"drop oldest joined"), 2);
  EXPECT_EQ(std::ranges::count_if(calls, [](const std::wstring& call) { return call.starts_with(L"joined "); }), joins);
  const std::vector<std::wstring> kept = bot.JoinedNicks();
  // Stops the test here on a wrong size, since front() and back() on an empty vector are
  // undefined.
  ASSERT_EQ(kept.size(), RecentJoiners::kKept);
  EXPECT_EQ(kept.front(), L"clone2");
  EXPECT_EQ(kept.back(), L"clone" + std::to_wstring(joins - 1));
}

}  // namespace
}  // namespace bot
