// The client's emoticon codes, known by their form, whole or cut at the end of a post the client cut short.
#include <gtest/gtest.h>

#include <string>

#include "bot/EmoticonCodes.h"

namespace bot {
namespace {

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
