// The program's own post is known again however the client shows it: emoticon codes as pictures (read back
// as "?", or as the object character), and a long post cut short, even inside a code.
#include <gtest/gtest.h>

#include <string>

#include "bot/EmoticonCodes.h"
#include "bot/RecentPosts.h"

namespace bot {
namespace {

struct DisplayCase {
  const wchar_t* posted;
  const wchar_t* message;  // as the bot parses it from the newest line (lower case)
  bool echoes;
};

TEST(OwnPostDisplayTest, APostIsKnownThroughTheClientsDisplayChanges) {
  const DisplayCase cases[] = {
      {L"(F) Welcome #x", L"? welcome #x", true},
      {L"(F) Welcome #x", L"\uFFFC welcome #x", true},
      {L"Welcome #x (F)(di):)", L"welcome #x ???", true},
      {L" (@msn) peace &x (sr) (O) ", L"? peace &x ? ?", true},
      {L"hello 8-) #x :-@ (*)", L"hello ? #x ? ?", true},
      {L"(F) Welcome #x (F)", L"welcome #x (f)", true},  // a code the client does not show as a picture
      // Cut at the client's length: the start of the message, maybe ending inside a code.
      {L"(F) Welcome #x to the room of peace (O)", L"? welcome #x to the ro", true},
      {L"(F) Welcome #x to the room (@msn) of peace", L"? welcome #x to the room (@ms", true},
      {L"(F) Welcome #x to the room :-) of peace", L"? welcome #x to the room :-", true},
      {L"first line\r\nlong: #x to the room of peace", L"#x to the ro", true},
      // A stranger's own words, or the short commands, are no post's start.
      {L"(F) Welcome #x", L"#x", false},
      {L"(F) Welcome #x", L"welcome #y", false},
      {L".\r\n.\r\nthe room's rule", L".", false},
      {L"..and so on", L"..", false},
      {L"(F)", L"?", false},
  };
  for (const DisplayCase& c : cases) {
    RecentPosts posts;
    posts.Remember(c.posted);
    EXPECT_EQ(posts.Echoes(c.message), c.echoes) << c.posted << L" | " << c.message;
  }
}

struct CodeCase {
  const wchar_t* text;
  const wchar_t* without;
};

TEST(EmoticonCodesTest, CodesAreKnownByTheirForm) {
  const CodeCase cases[] = {
      {L"a (F) b", L"a  b"},        {L"(@facebook)(@msn)", L""}, {L":) :d :-@ ;) 8-)", L"    "},
      {L"(no code here)", L"(no code here)"}, {L"()", L"()"},         {L"a:b 8) :", L"a:b 8) :"},
      {L"((F))", L"()"},            {L"(toolongtobeacode)", L"(toolongtobeacode)"},
  };
  for (const CodeCase& c : cases) EXPECT_EQ(WithoutEmoticonCodes(c.text), c.without) << c.text;
  const CodeCase cut[] = {{L"peace (@ms", L"peace "}, {L"peace :-", L"peace "}, {L"peace 8", L"peace "},
                          {L"peace (F)", L"peace (F)"}, {L"(a b", L"(a b"}, {L"peace", L"peace"}};
  for (const CodeCase& c : cut) EXPECT_EQ(WithoutCutCode(c.text), c.without) << c.text;
}

}  // namespace
}  // namespace bot
