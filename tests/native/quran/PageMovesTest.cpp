#include "quran/PageMoves.h"

#include <gtest/gtest.h>

#include <limits>

namespace quran {
namespace {

TEST(PageMovesTest, PageNumbersOutsideTheIndexKeepThePage) {
  EXPECT_EQ(PageRow(1, 604), 0);
  EXPECT_EQ(PageRow(604, 604), 603);
  EXPECT_EQ(PageRow(605, 604), std::nullopt);
  EXPECT_EQ(PageRow(0, 604), std::nullopt);
  EXPECT_EQ(PageRow(-3, 604), std::nullopt);
  EXPECT_EQ(PageRow(1, 0), std::nullopt);
}

TEST(PageMovesTest, PageTextReadsItsLeadingNumber) {
  EXPECT_EQ(PageNumberFromText(L"42"), 42);
  EXPECT_EQ(PageNumberFromText(L" 7x"), 7);
  EXPECT_EQ(PageNumberFromText(L"abc"), 0);
  EXPECT_EQ(PageNumberFromText(L""), 0);
  EXPECT_EQ(PageNumberFromText(L"99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
}

TEST(PageMovesTest, NextAndPreviousStopAtTheEnds) {
  EXPECT_EQ(NextPageRow(0, 3), 1);
  EXPECT_EQ(NextPageRow(2, 3), 2);
  EXPECT_EQ(NextPageRow(0, 0), 0);
  EXPECT_EQ(PreviousPageRow(1), 0);
  EXPECT_EQ(PreviousPageRow(0), 0);
}

}  // namespace
}  // namespace quran
