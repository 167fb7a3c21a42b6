/*
 * Checks that LeadingNumber reads the number a text starts with and ignores what follows, giving 0
 * when there is none.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/LeadingNumber.h"

using tovimo::ui::LeadingNumber;

namespace {

struct NumberCase {
  const wchar_t* text;
  double value;
};

TEST(LeadingNumberTest, TakesTheNumberAtTheStartOfTheText) {
  // Blanks between digits are skipped, so "1 0" gives 10, while a second point or a later minus
  // ends the number.
  const NumberCase cases[] = {
      {L"30", 30},       {L" 2.5 ثانية", 2.5}, {L"-3", -3},   {L"+4", 4},  {L"1 0", 10},
      {L"12abc", 12},    {L"abc12", 0},        {L"", 0},      {L".5", 0.5}, {L"1.2.3", 1.2},
      {L"\t7\r\n", 7},   {L"5-2", 5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << std::wstring(c.text).size();
}

}  // namespace
