// Nicks are compared as the client holds them. A bot list answers whether it holds a nick, however often it is
// listed; which single row of the room's nick list names a nick is refused when two rows share its key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/roomtext/JoinNotice.h"
#include "bot/NickComparison.h"

namespace bot {
namespace {

struct HeldCase {
  std::vector<std::wstring> list;
  std::wstring nick;
  bool held;
};

TEST(NickIdentityTest, ABotListHoldsANickListedTwice) {
  const HeldCase cases[] = {
      {{L"User7", L"user7"}, L"USER7", true},
      {{L"user7", L"@user7"}, L"user7", true},
      {{L"x", L"user7", L"user7"}, L" user7 ", true},
      {{L"\u202Eevil"}, L"\u202Devil", false},
      {{L"\u202Eevil", L"\u202Devil"}, L"\u202Devil", true},
      {{L"evil"}, L"\u202Eevil", false},
      {{L"ab"}, L"a***b", false},
      {{L"نور"}, L"ن\u200Cور", false},
      {{L""}, L"", false},
  };
  for (const HeldCase& c : cases) EXPECT_EQ(ListHoldsNick(c.list, c.nick), c.held) << c.nick;
}

TEST(NickIdentityTest, NicksDifferingOutsideTheSingleByteCodePageAreTwoUsers) {
  EXPECT_FALSE(SameNick(L"\u202Eevil", L"\u202Devil"));
  EXPECT_FALSE(SameNick(L"\u202Eevil", L"evil"));
  EXPECT_FALSE(SameNick(L"ن\u200Bور", L"نور"));
  EXPECT_TRUE(SameNick(L"\u202Eevil", L"\u202EEVIL"));
}

// A joiner whose nick holds "***" is not the listed nick without it: he is neither welcomed as nor sanctioned
// for another user.
TEST(NickIdentityTest, AJoinersStarsKeepHimApartFromTheNickWithout) {
  const std::wstring joined = bridge::JoinedNickOf(L"*** a***b has joined the room");
  ASSERT_EQ(joined, L"a***b");
  EXPECT_FALSE(ListHoldsNick({L"ab"}, joined));
  EXPECT_TRUE(ListHoldsNick({L"A***B"}, joined));
  EXPECT_EQ(FindNickRow({L"ab", L"a***b"}, joined), 1);
}

}  // namespace
}  // namespace bot
