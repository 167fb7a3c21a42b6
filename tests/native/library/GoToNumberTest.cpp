/*
 * Checks how a typed number becomes a row. WholeNumber reads and rounds the text, and GoToRow adds
 * the entry's offset and returns a row counted from 0, or nothing when the position is outside 1
 * to the row count.
 */
#include "library/GoToNumber.h"

#include <gtest/gtest.h>

namespace library {
namespace {

// Only an exact half goes to the even neighbour: "12.5" gives 12, but "12.51" gives 13. Spaces
// around the number are accepted, while other characters after it, as in " 7x", make it no number.
TEST(GoToNumber, WholeNumberRoundsHalfToEven) {
  struct Case {
    const wchar_t* text;
    std::optional<std::int64_t> number;
  } const cases[] = {
      {L"12", 12},       {L" 7 ", 7},     {L"12.5", 12},   {L"13.5", 14},  {L"12.51", 13}, {L"12.4999", 12},
      {L"0.5", 0},       {L"1.5", 2},     {L"-2.5", -2},   {L"+3", 3},     {L".5", 0},     {L"4.", 4},
      {L"abc", std::nullopt}, {L"", std::nullopt}, {L" 7x", std::nullopt}, {L"1 2", std::nullopt},
      {L"-", std::nullopt},   {L".", std::nullopt}, {L"1234567890123456789", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.text), c.number) << c.text;
}

TEST(GoToNumber, RowOfTheNumberPlusOffset) {
  // Entry 2 (offset +1): "12" is the row at position 13; entry 7 (-1): 11; entry 4 (0): 12.
  EXPECT_EQ(GoToRow(L"12", 1, 20), 12);
  // 12 - 1 is position 11, which is row 10.
  EXPECT_EQ(GoToRow(L"12", -1, 20), 10);
  EXPECT_EQ(GoToRow(L"12", 0, 20), 11);
  EXPECT_EQ(GoToRow(L"13.5", 0, 20), 13);
  EXPECT_EQ(GoToRow(L"20", 0, 20), 19);
  // Outside 1..count the shown row stays.
  EXPECT_EQ(GoToRow(L"21", 0, 20), std::nullopt);
  // 20 + 1 is position 21, past the last of 20 rows.
  EXPECT_EQ(GoToRow(L"20", 1, 20), std::nullopt);
  EXPECT_EQ(GoToRow(L"0", 0, 20), std::nullopt);
  // The offset is added before the range is checked, so 0 + 1 is position 1, the first row.
  EXPECT_EQ(GoToRow(L"0", 1, 20), 0);
  EXPECT_EQ(GoToRow(L"abc", 1, 20), std::nullopt);  // no number: position 0 without the offset
  EXPECT_EQ(GoToRow(L"1", 0, 0), std::nullopt);
}

TEST(GoToNumber, MushafPagesAreWholeNumbersRoundedHalfToEven) {
  EXPECT_EQ(GoToRow(L"604.5", 0, 604), 603);
  EXPECT_EQ(GoToRow(L"2.5", 0, 604), 1);
  EXPECT_EQ(GoToRow(L"3.7", 0, 604), 3);
  EXPECT_EQ(GoToRow(L"605", 0, 604), std::nullopt);
  EXPECT_EQ(GoToRow(L"99999999999999999999999", 0, 604), std::nullopt);
}

}  // namespace
}  // namespace library
