/*
 * Checks that a text is cut at its first NUL and otherwise kept whole.
 */
#include "bridge/roomtext/CutAtNull.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::wstring text;
  std::wstring expected;
};

class CutAtNullTest : public testing::TestWithParam<Case> {};

TEST_P(CutAtNullTest, KeepsTheTextBeforeTheFirstNul) {
  EXPECT_EQ(bridge::CutAtNull(GetParam().text), GetParam().expected);
}

using namespace std::string_literals;
// The s suffix keeps the characters after \0 in the input; without it the literal would already
// end there and the case would test nothing.
INSTANTIATE_TEST_SUITE_P(Texts, CutAtNullTest,
                         testing::Values(Case{L"", L""}, Case{L"nick", L"nick"}, Case{L"nick\0junk\0"s, L"nick"},
                                         Case{L"\0nick"s, L""}, Case{L"نور\0xx"s, L"نور"}));

}  // namespace
