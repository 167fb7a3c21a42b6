/*
 * Checks the parsers that take a room line apart into sender, message, keyword argument and joined
 * nick. Each writes into a string of the caller's and leaves it alone when the line does not fit.
 * The tests therefore fill that string with "old" first, which tells "not touched" from "set to
 * empty".
 */
#include "bot/LineParsers.h"

#include <gtest/gtest.h>

#include <string>

namespace bot {
namespace {

struct ChatLineCase {
  std::wstring line;
  std::wstring sender;   // expected; "old" when the line leaves it
  std::wstring message;  // expected, before lower-casing; "old" when the line leaves it
};

class ChatLineTest : public testing::TestWithParam<ChatLineCase> {};

// Sender and message are parsed from the same line by separate calls, so text between the first
// and the last separator belongs to neither: "user7: see: This" gives "user7" and "This", and
// "see" is lost.
TEST_P(ChatLineTest, SplitsSenderBeforeFirstAndMessageAfterLastSeparator) {
  std::wstring sender = L"old", message = L"old";
  ParseChatSender(GetParam().line, sender);
  ParseChatMessage(GetParam().line, message);
  EXPECT_EQ(sender, GetParam().sender);
  EXPECT_EQ(message, GetParam().message);
}

// The separator is a colon with a blank, so "user7:no blank" changes nothing, while "user7: " does
// set an empty message. A lone \r is dropped and \r\n is kept: "a\r\r\nb" becomes "a\r\nb".
INSTANTIATE_TEST_SUITE_P(
    Lines, ChatLineTest,
    testing::Values(ChatLineCase{L"user7: Hello", L"user7", L"Hello"},
                    ChatLineCase{L"  user7: see: This", L"user7", L"This"},
                    ChatLineCase{L"user7:    spaced", L"user7", L"spaced"},
                    ChatLineCase{L"user7: a\rb\r\nc", L"user7", L"ab\r\nc"},
                    ChatLineCase{L"user7: a\r\r\nb", L"user7", L"a\r\nb"},
                    ChatLineCase{L"user7:no blank", L"old", L"old"},
                    ChatLineCase{L"*** Abu has joined the room", L"old", L"old"},
                    ChatLineCase{L"user7: ", L"user7", L""},
                    ChatLineCase{L"user7 : bad", L"user7", L"bad"},
                    ChatLineCase{L"عمر: البقرة255", L"عمر", L"البقرة255"}));

struct KeywordCase {
  std::wstring message;
  std::wstring key;
  // False keeps the blanks after the key: "adda!  x" with the key "adda! " gives " x".
  bool trim;
  std::wstring field;
};

class KeywordTest : public testing::TestWithParam<KeywordCase> {};

// The last key wins, so "bc! a bc! b" gives "b"; without the key the field keeps its earlier
// value.
TEST_P(KeywordTest, TakesTheTextAfterTheLastKey) {
  std::wstring field = L"old";
  ParseKeywordArgument(GetParam().message, GetParam().key, field, GetParam().trim);
  EXPECT_EQ(field, GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Keywords, KeywordTest,
                         testing::Values(KeywordCase{L"please bc! user9", L"bc! ", true, L"user9"},
                                         KeywordCase{L"adda!  x", L"adda! ", false, L" x"},
                                         KeywordCase{L"bc! a bc! b", L"bc! ", true, L"b"},
                                         KeywordCase{L"nothing here", L"bc! ", true, L"old"}));

struct JoinCase {
  std::wstring line;
  bool isJoin;
  std::wstring nick;
};

class JoinTest : public testing::TestWithParam<JoinCase> {};

// Result and nick must agree: a refused line returns false and also leaves the nick as it was, so
// no half-parsed name reaches the caller.
TEST_P(JoinTest, TakesTheNickBeforeTheFirstJoinPhrase) {
  std::wstring nick = L"old";
  EXPECT_EQ(ParseJoinedNick(GetParam().line, nick), GetParam().isJoin);
  EXPECT_EQ(nick, GetParam().nick);
}

// A join needs the leading "***", at least one blank, a nick without blanks, and one blank before
// the phrase. Further blanks after the mark are skipped, but a second one before the phrase
// refuses the line. The phrase is matched with its case.
INSTANTIATE_TEST_SUITE_P(
    Joins, JoinTest,
    testing::Values(JoinCase{L"*** Abu_Omar has joined the room", true, L"Abu_Omar"},
                    JoinCase{L"  ***  #x&% has joined the room", true, L"#x&%"},
                    JoinCase{L"*** Abu has joined the x has joined the y", true, L"Abu"},
                    JoinCase{L"*** Abu Has Joined The room", false, L"old"},
                    JoinCase{L"user: hello", false, L"old"},
                    // Strangers' messages and nicks no nick list shows are no joins.
                    JoinCase{L"evil: x: jn 3 16 has joined the room", false, L"old"},
                    JoinCase{L"evil: *** jn has joined the room", false, L"old"},
                    JoinCase{L"Abu has joined the room", false, L"old"},
                    JoinCase{L"***  Abu  has joined the room", false, L"old"},
                    JoinCase{L"*** Abu x has joined the room", false, L"old"},
                    JoinCase{L"***Abu has joined the room", false, L"old"},
                    JoinCase{L"***  has joined the room", false, L"old"},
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
}  // namespace bot
