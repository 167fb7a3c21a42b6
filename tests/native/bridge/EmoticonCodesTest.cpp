// The client's emoticon codes, known by their form.
#include <gtest/gtest.h>

#include "bridge/roomtext/EmoticonCodes.h"

namespace bridge {
namespace {

struct CodeCase {
  const wchar_t* text;
  std::size_t length;
};

// The length is that of the one code the text begins with, 0 if none does: "(@facebook)(@msn)"
// gives 11, the first code alone, and "a:b" gives 0.
TEST(EmoticonCodesTest, CodesAreKnownByTheirForm) {
  const CodeCase cases[] = {
      {L"(F) b", 3},  {L"(@facebook)(@msn)", 11}, {L":) x", 2}, {L":-@", 3}, {L";)", 2}, {L"8-)", 3},
      {L"(no code here)", 0}, {L"()", 0}, {L"a:b", 0}, {L"8)", 0}, {L":", 0}, {L"((F))", 0},
      {L"(toolongtobeacode)", 0}, {L"(@ms", 0}, {L":-", 0},
  };
  for (const CodeCase& c : cases) EXPECT_EQ(CodeLength(c.text), c.length) << c.text;
}

}  // namespace
}  // namespace bridge
