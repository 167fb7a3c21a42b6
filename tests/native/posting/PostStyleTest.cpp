/*
 * Checks which control each post style preset reads. Named fills a value set in which every swatch
 * and size box holds its own number, so a preset that reads the wrong control returns a wrong
 * number. The preset table then runs each reader against the control numbers expected of it.
 */
#include "posting/styles/PostStyle.h"

#include <gtest/gtest.h>

namespace posting {
namespace {

// Each control holds a value that names it: swatch n is colour n, size box n reads "n", and only the
// toggles listed are on.
PostStyleValues Named(std::initializer_list<int> togglesOn) {
  PostStyleValues v = DefaultPostStyleValues();
  for (std::size_t i = 0; i < kSwatchCount; ++i) v.swatches[i] = static_cast<std::int32_t>(i + 1);
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) v.sizeBoxes[i] = std::to_wstring(i + 1);
  v.toggles.fill(false);
  // Toggles are numbered from 1 as the controls are, while the array starts at 0.
  for (int n : togglesOn) v.toggles[static_cast<std::size_t>(n - 1)] = true;
  return v;
}

struct PresetCase {
  const char* name;
  PostStyle (*read)(const PostStyleValues&);
  std::int32_t picture;
  const wchar_t* spin;
  int bold, italic, underline;
};

class PresetTable : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PresetTable, ReadsTheControlsOfItsFrame) {
  const PresetCase& c = GetParam();
  const PostStyle none = c.read(Named({}));
  EXPECT_EQ(none.colour, c.picture);
  EXPECT_EQ(none.sizeText, c.spin);
  EXPECT_FALSE(none.bold || none.italic || none.underline);
  // Just one toggle is on per call, so a reader that mixes up bold, italic and underline fails.
  // The numbers do not follow one order: verseText has italic at 7 and bold at 8.
  EXPECT_TRUE(c.read(Named({c.bold})).bold);
  EXPECT_TRUE(c.read(Named({c.italic})).italic);
  EXPECT_TRUE(c.read(Named({c.underline})).underline);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetTable,
                         ::testing::Values(PresetCase{"sura", SuraNameStyle, 1, L"4", 1, 3, 2},
                                           PresetCase{"verseNumber", VerseNumberStyle, 2, L"2", 4, 6, 5},
                                           PresetCase{"verseText", VerseTextStyle, 3, L"1", 8, 7, 9},
                                           PresetCase{"tafsir", TafsirStyle, 4, L"3", 10, 12, 11},
                                           PresetCase{"bible", BibleVerseStyle, 6, L"5", 13, 15, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PostStyle, ThreeColourPresetsReadTheirSwatches) {
  const PostStyleValues v = Named({});
  EXPECT_EQ(TafsirTitleColour(v), 4);
  EXPECT_EQ(TafsirReferenceColour(v), 5);
  // This colour is fixed and takes no control values.
  EXPECT_EQ(TafsirPassageColour(), 255);
  EXPECT_EQ(BibleTranslationColour(v), 6);
  EXPECT_EQ(BibleReferenceColour(v), 7);
  EXPECT_EQ(BibleTextColour(v), 8);
}

}  // namespace
}  // namespace posting
