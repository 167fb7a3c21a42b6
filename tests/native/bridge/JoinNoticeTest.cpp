/*
 * Runs single history lines through JoinedNickOf, which answers both questions at once: a nick
 * means the line is a join notice, and an empty string means it is not. The cases pair real
 * notices with lines that merely resemble them, since anyone in the room can type the join phrase.
 */
#include "bridge/roomtext/JoinNotice.h"

#include <gtest/gtest.h>

#include <string>

namespace bridge {
namespace {

struct JoinCase {
  std::wstring line;
  bool isJoin;
  std::wstring nick;
};

class JoinTest : public testing::TestWithParam<JoinCase> {};

// With two join phrases in "*** Abu has joined the x has joined the y", the nick ends at the
// first, giving "Abu".
TEST_P(JoinTest, TakesTheNickBeforeTheFirstJoinPhrase) {
  const std::wstring nick = JoinedNickOf(GetParam().line);
  EXPECT_EQ(!nick.empty(), GetParam().isJoin);
  EXPECT_EQ(nick, GetParam().nick);
}

// Spaces before the mark and extra ones after it are skipped, but the mark needs at least one
// space after it, and a second space before the phrase spoils the nick. The phrase is matched with
// its letter case.
INSTANTIATE_TEST_SUITE_P(
    Joins, JoinTest,
    testing::Values(JoinCase{L"*** Abu_Omar has joined the room", true, L"Abu_Omar"},
                    JoinCase{L"  ***  #x&% has joined the room", true, L"#x&%"},
                    JoinCase{L"*** Abu has joined the x has joined the y", true, L"Abu"},
                    JoinCase{L"*** Abu Has Joined The room", false, L""},
                    JoinCase{L"user: hello", false, L""},
                    // Strangers' messages and nicks no nick list shows are no joins.
                    JoinCase{L"evil: x: jn 3 16 has joined the room", false, L""},
                    JoinCase{L"evil: *** jn has joined the room", false, L""},
                    JoinCase{L"Abu has joined the room", false, L""},
                    JoinCase{L"***  Abu  has joined the room", false, L""},
                    JoinCase{L"*** Abu x has joined the room", false, L""},
                    JoinCase{L"***Abu has joined the room", false, L""},
                    JoinCase{L"***  has joined the room", false, L""},
                    // Only the notice's leading mark goes: a "***" of the nick stays, or the welcome and a
                    // listed sanction would reach another user.
                    JoinCase{L"*** a***b has joined the room", true, L"a***b"},
                    JoinCase{L"*** ***Abu has joined the room", true, L"***Abu"},
                    JoinCase{L"*** Abu*** has joined the room", true, L"Abu***"},
                    JoinCase{L"*** *** has joined the room", true, L"***"},
                    JoinCase{L"***  ab****** has joined the room", true, L"ab******"},
                    JoinCase{L"*** \u202Eevil has joined the room", true, L"\u202Eevil"},
                    JoinCase{L"*** أبو***عمر has joined the room", true, L"أبو***عمر"}));

}  // namespace
}  // namespace bridge
