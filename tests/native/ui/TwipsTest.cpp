/*
 * Checks the conversion between twips, 1440 to the inch, and pixels at a given DPI, in both
 * directions.
 */
#include <gtest/gtest.h>

#include "ui/Twips.h"

using tovimo::ui::PixelsToTwips;
using tovimo::ui::TwipsToPixels;

namespace {

struct TwipsCase {
  int twips;
  int dpi;
  int pixels;
};

TEST(TwipsTest, ConvertsAtTheGivenDpiRoundingToNearest) {
  // At 96 DPI a pixel is 15 twips, so 7 rounds to 0 and 8 to 1; negative values mirror this.
  const TwipsCase cases[] = {
      {1440, 96, 96}, {1440, 120, 120}, {15, 96, 1},    {7, 96, 0},      {8, 96, 1},
      {0, 96, 0},     {-15, 96, -1},    {-8, 96, -1},   {10440, 96, 696}, {12, 120, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
}

TEST(TwipsTest, PixelsGoBackToTwips) {
  EXPECT_EQ(PixelsToTwips(96, 96), 1440);
  EXPECT_EQ(PixelsToTwips(1, 96), 15);
  EXPECT_EQ(PixelsToTwips(-1, 120), -12);
  // A DPI of 0 gives 0.
  EXPECT_EQ(PixelsToTwips(5, 0), 0);
}

}  // namespace
