/*
 * Checks the way from typed text to a row: TypedPosition reads a position counted from 1, and
 * RowAtPosition turns it into a row counted from 0, or none when it is out of range.
 */
#include "hadith/collections/RecordPosition.h"

#include <gtest/gtest.h>

#include <string>

namespace hadith {
namespace {

TEST(RecordPositionTest, TypedTextGoesToItsRowOrKeepsTheCurrentOne) {
  struct Case {
    std::wstring typed;
    std::optional<std::int64_t> row;  // among 4 rows
  };
  // Halves go to the even neighbour: "2.5" is position 2, row 1, and "3.5" is position 4, row 3.
  // "2x" counts as 2.
  const Case cases[] = {
      {L"1", 0}, {L"4", 3}, {L"2.5", 1}, {L"3.5", 3}, {L" 2", 1},  {L"2x", 1},
      {L"5", std::nullopt},  {L"0", std::nullopt},   {L"-1", std::nullopt},
      {L"text", std::nullopt}, {L"", std::nullopt}, {L"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowAtPosition(TypedPosition(c.typed), 4), c.row) << std::string(c.typed.begin(), c.typed.end());
}

TEST(RecordPositionTest, NoRowsMeansNoPosition) { EXPECT_EQ(RowAtPosition(1, 0), std::nullopt); }

}  // namespace
}  // namespace hadith
