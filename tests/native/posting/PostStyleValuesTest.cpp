/*
 * Checks how the post style controls are loaded from the settings store and written back, and how
 * a size text becomes a size. RecordingStore stands in for the real store; tests seed or inspect
 * its map directly, then pass it to LoadPostStyleValues or StorePostStyleValues. Missing colours
 * fall back one by one, but missing sizes depend on whether one particular key is there.
 */
#include "posting/styles/PostStyleValues.h"

#include <gtest/gtest.h>

#include <map>

#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"

namespace posting {
namespace {

// Records every write under its exact key, so a test sees which keys were written.
class RecordingStore : public settings::SettingsStore {
 public:
  std::wstring Read(const std::wstring& application, const std::wstring& section, const std::wstring& key,
                    const std::wstring& defaultValue) const override {
    auto found = values.find(key);
    // Another application or section reads as a missing key, so a load from the wrong place shows
    // up as defaults. The comparison is exact, letter case included.
    if (application != settings::kApplicationKey || section != L"setting" || found == values.end())
      return defaultValue;
    return found->second;
  }
  bool Write(const std::wstring& application, const std::wstring& section, const std::wstring& key,
             const std::wstring& value) override {
    // A write to the wrong place is refused and leaves no entry, so the key count in the tests
    // also covers the section.
    if (application != settings::kApplicationKey || section != L"setting") return false;
    values[key] = value;
    return true;
  }
  std::map<std::wstring, std::wstring> values;
};

TEST(PostStyleValues, FirstStartShowsTheDefaults) {
  RecordingStore empty;
  const PostStyleValues values = LoadPostStyleValues(empty);
  for (const std::wstring& size : values.sizeBoxes) EXPECT_EQ(size, L"10");
  for (bool toggle : values.toggles) EXPECT_FALSE(toggle);
  EXPECT_EQ(values.swatches, (std::array<std::int32_t, 8>{0x82F9C9, 0xFF0000, 255, 0xFF0000, 0xFF00FF, 0xFF0000,
                                                          0x004000, 255}));
  EXPECT_EQ(values.previewColours, (std::array<std::int32_t, 3>{0x00FF00, 0xFF0000, 255}));
}

TEST(PostStyleValues, ClosingUnchangedWritesAllKeysWithTheShownValues) {
  RecordingStore store;
  StorePostStyleValues(store, LoadPostStyleValues(store));
  // The map holds each key once, so 33 means 33 different keys; two controls sharing a key would
  // lower it.
  ASSERT_EQ(store.values.size(), 33u);
  for (const std::wstring& key : PostStyleKeys()) EXPECT_TRUE(store.values.contains(key)) << key.size();
  EXPECT_EQ(store.values[L"form4.xpSpin7"], L"10");
  EXPECT_EQ(store.values[L"form4.Picture3"], L"255");
  EXPECT_EQ(store.values[L"form4.Picture1"], std::to_wstring(0x82F9C9));
  EXPECT_EQ(store.values[L"form4.Check15"], L"0");
  EXPECT_EQ(store.values[L"form4.Label2"], std::to_wstring(0xFF0000));
}

TEST(PostStyleValues, EveryKeyRoundTrips) {
  PostStyleValues changed;
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) changed.sizeBoxes[i] = i % 2 ? L"8" : L"12";
  // Each swatch gets a different multiple, so two swapped keys would break the comparison at the
  // end.
  for (std::size_t i = 0; i < kSwatchCount; ++i) changed.swatches[i] = static_cast<std::int32_t>(0x010203 * (i + 1));
  for (std::size_t i = 0; i < kToggleCount; ++i) changed.toggles[i] = i % 3 != 0;
  for (std::size_t i = 0; i < kPreviewCount; ++i) changed.previewColours[i] = static_cast<std::int32_t>(100 + i);
  // The value is negative as a signed 32-bit number, and the sign must survive being stored as
  // text.
  changed.swatches[7] = -2147483646;  // a system colour
  RecordingStore store;
  StorePostStyleValues(store, changed);
  EXPECT_EQ(LoadPostStyleValues(store), changed);
}

TEST(PostStyleValues, AColourThatIsNoNumberKeepsItsDefault) {
  RecordingStore store;
  store.values[L"form4.Picture2"] = L"abc";
  // 16711680 is 0xFF0000 in decimal. It replaces this swatch's default of 255, while the
  // unreadable text before it leaves 0xFF0000 as the default of its own swatch.
  store.values[L"form4.Picture3"] = L"16711680";
  const PostStyleValues values = LoadPostStyleValues(store);
  EXPECT_EQ(values.swatches[1], 0xFF0000);
  EXPECT_EQ(values.swatches[2], 0xFF0000);
}

TEST(PostStyleValues, AllSizesReadTenWhileTheTafsirSizeIsMissing) {
  RecordingStore store;
  // xpSpin3 is the key left out. Without it the stored 12s are ignored and every box reads 10.
  for (const wchar_t* key : {L"form4.xpSpin1", L"form4.xpSpin2", L"form4.xpSpin4", L"form4.xpSpin5"})
    store.values[key] = L"12";
  for (const std::wstring& size : LoadPostStyleValues(store).sizeBoxes) EXPECT_EQ(size, L"10");
}

TEST(PostStyleValues, SizeTextsAreKeptAsStored) {
  RecordingStore store;
  store.values[L"form4.xpSpin3"] = L"8";
  // The text 9 is not a size that PostStyleSize accepts, but loading does not check that and keeps
  // it.
  store.values[L"form4.xpSpin5"] = L"9";
  const PostStyleValues values = LoadPostStyleValues(store);
  EXPECT_EQ(values.sizeBoxes[2], L"8");
  EXPECT_EQ(values.sizeBoxes[4], L"9");
  EXPECT_EQ(values.sizeBoxes[0], L"");  // stored nothing, and xpSpin3 was there
}

struct SizeCase {
  const wchar_t* text;
  std::optional<int> post;
  std::optional<int> preview;
};

class SizeTable : public ::testing::TestWithParam<SizeCase> {};

// PostStyleSize goes by the number and PreviewSize by the exact text. A leading blank or a decimal
// part, as in 10.0, therefore still gives 10 for the post but nothing for the preview. The
// exponent form 1e1 is turned down by both.
TEST_P(SizeTable, OnlyEightTenAndTwelveSize) {
  EXPECT_EQ(PostStyleSize(GetParam().text), GetParam().post);
  EXPECT_EQ(PreviewSize(GetParam().text), GetParam().preview);
}

INSTANTIATE_TEST_SUITE_P(Texts, SizeTable,
                         ::testing::Values(SizeCase{L"8", 8, 8}, SizeCase{L"10", 10, 10}, SizeCase{L"12", 12, 12},
                                           SizeCase{L"9", std::nullopt, std::nullopt},
                                           SizeCase{L"11", std::nullopt, std::nullopt},
                                           SizeCase{L" 10", 10, std::nullopt}, SizeCase{L"10.0", 10, std::nullopt},
                                           SizeCase{L"", std::nullopt, std::nullopt},
                                           SizeCase{L"1e1", std::nullopt, std::nullopt},
                                           SizeCase{L"abc", std::nullopt, std::nullopt}));

}  // namespace
}  // namespace posting
