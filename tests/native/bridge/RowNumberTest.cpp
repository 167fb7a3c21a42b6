/*
 * Runs ParseRowNumber on one text per test: "0" and "17" give their values, while an empty text, a
 * letter, a sign or a leading space gives nullopt, as does 12345678901, whose digits exceed a
 * 32-bit int.
 */
#include "bridge/roomtext/RowNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  std::wstring text;
  std::optional<int> expected;
};

class RowNumberTest : public testing::TestWithParam<Case> {};

TEST_P(RowNumberTest, OnlyDecimalDigitsAreARowNumber) {
  EXPECT_EQ(bridge::ParseRowNumber(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RowNumberTest,
                         testing::Values(Case{L"0", 0}, Case{L"17", 17}, Case{L"", std::nullopt},
                                         Case{L"omar", std::nullopt}, Case{L"-1", std::nullopt},
                                         Case{L"3a", std::nullopt}, Case{L" 3", std::nullopt},
                                         Case{L"12345678901", std::nullopt}));

}  // namespace
