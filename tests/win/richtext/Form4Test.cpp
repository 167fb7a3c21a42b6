/*
 * Checks the life of the presets window: the first read loads it hidden from the settings store,
 * later reads come from its controls, and closing it writes the values back and unloads it. Values
 * must therefore be in the store before the first read to appear in the controls.
 */
#include "bridge/styles/Form4.h"

#include <gtest/gtest.h>

#include "shell/settings/MemorySettingsStore.h"

namespace bridge {
namespace {

class Form4Test : public ::testing::Test {
 protected:
  // Declared first because the presets are constructed with it.
  shell::MemorySettingsStore store;
  Form4 presets{store, nullptr};
};

TEST_F(Form4Test, TheFirstReadLoadsTheWindowHiddenWithTheDefaults) {
  EXPECT_FALSE(presets.Loaded());
  EXPECT_EQ(presets.Values(), LoadPostStyleValues(store));
  EXPECT_EQ(presets.Values(), DefaultPostStyleValues());
  ASSERT_TRUE(presets.Loaded());
  EXPECT_FALSE(IsWindowVisible(presets.Controls()->form.hwnd()));
  const PostStyle sura = presets.SuraName();
  EXPECT_EQ(sura.colour, 0x82F9C9);
  EXPECT_EQ(sura.sizeText, L"10");
}

TEST_F(Form4Test, StoredValuesComeBackIntoTheControls) {
  PostStyleValues stored = DefaultPostStyleValues();
  stored.sizeBoxes = {L"8", L"12", L"10", L"9", L"12", L"8", L"11"};
  stored.swatches[2] = 0x123456;
  stored.toggles[0] = stored.toggles[14] = true;
  stored.previewColours[1] = 0x654321;
  StorePostStyleValues(store, stored);
  EXPECT_EQ(presets.Values(), stored);
  EXPECT_TRUE(presets.SuraName().bold);
  // Only the size box at index 3 holds 9, so this shows which box the sura style reads.
  EXPECT_EQ(presets.SuraName().sizeText, L"9");
}

TEST_F(Form4Test, ClosingStoresEveryValueAndUnloads) {
  // The comma makes Values() run first and load the window; only then is there a window for
  // Controls() to return.
  Form4::Window& w = *(presets.Values(), presets.Controls());
  w.Check[9].SetChecked(true);
  w.xpSpin[2].SetValue(12);
  w.Picture[4].SetColor(0x00AA00);
  // The close message is queued before the window is shown, so it is handled once ShowPostStyles
  // processes messages, and the call returns.
  PostMessageW(w.form.hwnd(), WM_CLOSE, 0, 0);
  presets.ShowPostStyles();
  EXPECT_FALSE(presets.Loaded());
  const PostStyleValues stored = LoadPostStyleValues(store);
  EXPECT_TRUE(stored.toggles[9]);
  EXPECT_EQ(stored.sizeBoxes[2], L"12");
  EXPECT_EQ(stored.swatches[4], 0x00AA00);
  // The next read loads the window again from the store.
  EXPECT_EQ(presets.Values(), stored);
}

TEST_F(Form4Test, APickedVerseColourAlsoColoursItsPreview) {
  Form4::Window& w = *(presets.Values(), presets.Controls());
  w.Picture[0].SetColor(0x0000AA);
  w.Picture[3].SetColor(0x00BB00);
  EXPECT_EQ(w.Label[0].TextColour(), 0x0000AAu);
  const PostStyleValues values = presets.Values();
  EXPECT_EQ(values.previewColours[0], 0x0000AA);
  EXPECT_EQ(values.previewColours[1], 0xFF0000);  // no tafsir preview
}

}  // namespace
}  // namespace bridge
