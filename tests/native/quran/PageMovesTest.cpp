/*
 * Checks that one-based page numbers become zero-based rows within the index's count, and that
 * page text yields its leading number.
 */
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
  // Overflow stops at the 64-bit maximum, so it can't wrap round to a small, plausible page.
  EXPECT_EQ(PageNumberFromText(L"99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace quran
