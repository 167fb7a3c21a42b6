/*
 * Checks that post style values stay the same on their way between the settings store, the
 * window's controls and the callers of Values(). A first read takes them from the store without
 * building the window and keeps them; a window loaded later starts from those kept values, and
 * closing it writes its controls back and unloads it. The next read then goes to the store again.
 * The remaining tests work on the loaded controls: tips, size arrows, previews and background
 * colours. The helpers talk to the Windows controls by message, as they are not reached through
 * the window's own members.
 */
#include "posting/styles/PostStylesWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "posting/styles/PostStyle.h"
#include "posting/styles/PostStyleTexts.h"

#include "settings/MemorySettingsStore.h"

namespace posting {
namespace {

class PostStylesWindowTest : public ::testing::Test {
 protected:
  // Loads the window without showing it. The reference is good only while the window stays loaded,
  // so it must not be used after a close.
  PostStylesWindow::Window& LoadedControls() {
    presets.Load();
    return *presets.Controls();
  }

  settings::MemorySettingsStore store;
  PostStylesWindow presets{store, nullptr};
};

// The tool is looked up by the control's parent and the control's handle as id, so both must match
// how it was registered. The V2 size leaves out the last field of the structure, which older
// common controls do not accept. For a control without a tip the zeroed buffer comes back as an
// empty string.
std::wstring TipOf(HWND tips, HWND control) {
  wchar_t text[80] = {};
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// The arrows are a sibling of the box and not its child, so this walks all up-down controls of the
// parent until one names the box as its buddy. Null means that the box has none.
HWND ArrowsOf(HWND box) {
  for (HWND arrows = FindWindowExW(GetParent(box), nullptr, UPDOWN_CLASSW, nullptr); arrows;
       arrows = FindWindowExW(GetParent(box), arrows, UPDOWN_CLASSW, nullptr)) {
    if (reinterpret_cast<HWND>(SendMessageW(arrows, UDM_GETBUDDY, 0, 0)) == box) return arrows;
  }
  return nullptr;
}

// A click on the upper or lower half of the arrows.
void ClickArrow(HWND arrows, bool up) {
  RECT r;
  GetClientRect(arrows, &r);
  // The point is in client coordinates, in the middle of one half: with a height of 20 the up
  // click lands at 5 and the down click at 15.
  const LPARAM point = MAKELPARAM(r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4);
  // Pressing starts the control's mouse capture and auto-repeat, so the release has to follow for
  // one click to be one step.
  SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(arrows, WM_LBUTTONUP, 0, point);
}

TEST_F(PostStylesWindowTest, TheFirstReadGivesTheDefaultsWithoutBuildingTheWindowWhichThenLoadsHiddenWithThem) {
  EXPECT_EQ(presets.Values(), LoadPostStyleValues(store));
  EXPECT_EQ(presets.Values(), DefaultPostStyleValues());
  const PostStyle sura = SuraNameStyle(presets.Values());
  EXPECT_EQ(sura.colour, 0x82F9C9);
  EXPECT_EQ(sura.sizeText, L"10");
  EXPECT_FALSE(presets.Loaded());
  LoadedControls();
  EXPECT_FALSE(IsWindowVisible(presets.Controls()->form.hwnd()));
  EXPECT_EQ(presets.Values(), DefaultPostStyleValues());
}

// Whatever the store holds, a read while the window is not loaded gives what its controls give once loaded.
TEST_F(PostStylesWindowTest, AReadWithoutTheWindowGivesWhatItsControlsGive) {
  PostStyleValues odd = DefaultPostStyleValues();
  // One odd text for each size box: spaces, letters, a plain digit, a line break, 40000 digits,
  // Arabic-Indic digits and a negative number with an exponent. The read without controls must
  // change each just as the controls do.
  odd.sizeBoxes = {L" 12 ", L"abc", L"9", L"1\r\n2", std::wstring(40000, L'7'), L"\x0661\x0662", L"-3.5e1"};
  // Values beyond 24 bits, negative ones among them. Only the low 24 bits count as colour, so
  // 0x7FABCDEF reads as 0xABCDEF.
  odd.swatches = {0x7FABCDEF, static_cast<std::int32_t>(0x80000005), 0x1000000, 0, -1, 0xFFFFFF, 0x12345678, 255};
  odd.toggles.fill(true);
  odd.previewColours = {-1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000008)};
  PostStyleValues noTafsirSize = odd;
  noTafsirSize.sizeBoxes[2].clear();  // every size box then reads "10"
  const struct {
    PostStyleValues stored;
    std::int32_t firstSwatch;
  } cases[] = {{odd, 0xABCDEF}, {noTafsirSize, 0xABCDEF}, {DefaultPostStyleValues(), 0x82F9C9}};
  for (const auto& c : cases) {
    StorePostStyleValues(store, c.stored);
    // Each case needs a window of its own, because a window keeps the values of its first read.
    PostStylesWindow fresh{store, nullptr};
    const PostStyleValues read = fresh.Values();
    EXPECT_EQ(read.swatches[0], c.firstSwatch);
    EXPECT_FALSE(fresh.Loaded());
    fresh.Load();
    // The same call now answers from the loaded controls, so equality here ties the two ways of
    // reading together.
    EXPECT_EQ(fresh.Values(), read);
  }
}

// The values of the first read stay until the window has been shown and closed, as a loaded window keeps them.
TEST_F(PostStylesWindowTest, TheFirstReadsValuesStayUntilTheWindowIsClosed) {
  // This read fixes the values. The store is changed behind it, yet the loaded controls still show
  // toggle 0 off and size box 3 at 10, not the stored 12.
  const PostStyleValues first = presets.Values();
  PostStyleValues changed = first;
  changed.toggles[0] = true;
  changed.sizeBoxes[3] = L"12";
  StorePostStyleValues(store, changed);
  EXPECT_EQ(presets.Values(), first);
  PostStylesWindow::Window& w = LoadedControls();
  EXPECT_FALSE(w.Toggles[0].Checked());
  EXPECT_EQ(w.SizeBoxes[3].Text(), L"10");
  // The close is posted and not sent, so it waits in the queue until ShowPostStyles runs the
  // window's messages; that call then returns without anyone at the screen.
  PostMessageW(w.form.hwnd(), WM_CLOSE, 0, 0);
  presets.ShowPostStyles();
  // Closing wrote the window's own values over `changed`, so the fresh read finds the first values
  // in the store.
  EXPECT_EQ(presets.Values(), first);  // what the window stored on closing
}

TEST_F(PostStylesWindowTest, StoredValuesComeBackIntoTheControls) {
  PostStyleValues stored = DefaultPostStyleValues();
  stored.sizeBoxes = {L"8", L"12", L"10", L"9", L"12", L"8", L"11"};
  stored.swatches[2] = 0x123456;
  stored.toggles[0] = stored.toggles[14] = true;
  stored.previewColours[1] = 0x654321;
  StorePostStyleValues(store, stored);
  EXPECT_EQ(presets.Values(), stored);
  EXPECT_TRUE(SuraNameStyle(presets.Values()).bold);
  // Size box 3 is the only one holding 9, so this shows which box the sura name takes its size
  // from.
  EXPECT_EQ(SuraNameStyle(presets.Values()).sizeText, L"9");
}

TEST_F(PostStylesWindowTest, ClosingStoresEveryValueAndUnloads) {
  PostStylesWindow::Window& w = LoadedControls();
  w.Toggles[9].SetChecked(true);
  // The number set here is stored as text, which is why the check below compares with L"12".
  w.SizeBoxes[2].SetValue(12);
  w.Swatches[4].SetColor(0x00AA00);
  PostMessageW(w.form.hwnd(), WM_CLOSE, 0, 0);
  presets.ShowPostStyles();
  EXPECT_FALSE(presets.Loaded());
  const PostStyleValues stored = LoadPostStyleValues(store);
  EXPECT_TRUE(stored.toggles[9]);
  EXPECT_EQ(stored.sizeBoxes[2], L"12");
  EXPECT_EQ(stored.swatches[4], 0x00AA00);
  // The next read takes the stored values again.
  StorePostStyleValues(store, DefaultPostStyleValues());
  EXPECT_EQ(presets.Values(), DefaultPostStyleValues());
  EXPECT_FALSE(presets.Loaded());
}

TEST_F(PostStylesWindowTest, APickedVerseColourAlsoColoursItsPreview) {
  PostStylesWindow::Window& w = LoadedControls();
  w.Swatches[0].SetColor(0x0000AA);
  // Swatch 3 is changed as well, to show that the link is not general: preview colour 1 keeps its
  // value while preview colour 0 follows swatch 0.
  w.Swatches[3].SetColor(0x00BB00);
  EXPECT_EQ(w.Previews[0].TextColour(), 0x0000AAu);
  const PostStyleValues values = presets.Values();
  EXPECT_EQ(values.previewColours[0], 0x0000AA);
  EXPECT_EQ(values.previewColours[1], 0xFF0000);  // no tafsir preview
}

TEST_F(PostStylesWindowTest, TheVerseFramesTogglesAndTheVerseSizeBoxCarryTips) {
  PostStylesWindow::Window& w = LoadedControls();
  ASSERT_NE(w.tips, nullptr);
  // The index does not tell what a toggle does: the first three run bold, underline, italic, the
  // third group italic, bold, underline. The last three rows are controls outside the verse frames
  // and must have no tip.
  const struct {
    HWND control;
    const wchar_t* tip;
  } cases[] = {{w.Toggles[0].hwnd(), kBoldTip},      {w.Toggles[2].hwnd(), kItalicTip},
               {w.Toggles[1].hwnd(), kUnderlineTip}, {w.Toggles[3].hwnd(), kBoldTip},
               {w.Toggles[5].hwnd(), kItalicTip},    {w.Toggles[4].hwnd(), kUnderlineTip},
               {w.Toggles[7].hwnd(), kBoldTip},      {w.Toggles[6].hwnd(), kItalicTip},
               {w.Toggles[8].hwnd(), kUnderlineTip}, {w.SizeBoxes[0].hwnd(), kSizeTip},
               {w.Toggles[9].hwnd(), L""},           {w.Toggles[12].hwnd(), L""},
               {w.SizeBoxes[1].hwnd(), L""}};
  for (const auto& c : cases) EXPECT_EQ(TipOf(w.tips, c.control), c.tip) << GetDlgCtrlID(c.control);
}

TEST_F(PostStylesWindowTest, AnArrowClickMovesASizeByTwoWithinEightToTwelve) {
  PostStylesWindow::Window& w = LoadedControls();
  for (std::size_t box : {0u, 4u}) {  // one that takes no typing, one that does
    HWND arrows = ArrowsOf(w.SizeBoxes[box].hwnd());
    ASSERT_NE(arrows, nullptr) << box;
    const struct {
      bool up;
      // From the default of 10, up gives 12 and a second up stays there; down gives 10, then 8,
      // and a third down stays at 8.
      const wchar_t* shows;
    } clicks[] = {{true, L"12"}, {true, L"12"}, {false, L"10"}, {false, L"8"}, {false, L"8"}};
    for (const auto& click : clicks) {
      ClickArrow(arrows, click.up);
      EXPECT_EQ(w.SizeBoxes[box].Text(), click.shows) << box;
    }
  }
}

TEST_F(PostStylesWindowTest, ControlsStandOnWhiteAndSwatchesKeepTheirColour) {
  PostStylesWindow::Window& w = LoadedControls();
  const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  HDC dc = CreateCompatibleDC(nullptr);
  // Windows asks a control's parent for its background brush, so the message goes there, with the
  // control in lParam and a memory DC in place of the one used for painting.
  auto brushFor = [dc](HWND control, UINT msg) {
    return reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(control), msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  };
  EXPECT_EQ(brushFor(w.frames[0].hwnd(), WM_CTLCOLORSTATIC), white);
  EXPECT_EQ(brushFor(w.frames[5].hwnd(), WM_CTLCOLORSTATIC), white);  // an inner frame of the Bible frame
  EXPECT_EQ(brushFor(w.Toggles[0].hwnd(), WM_CTLCOLORBTN), white);
  EXPECT_EQ(brushFor(w.Toggles[12].hwnd(), WM_CTLCOLORSTATIC), white);
  // A read-only edit box asks with the static message, not the edit one, so the parent has to
  // answer white there too.
  EXPECT_EQ(brushFor(w.SizeBoxes[0].hwnd(), WM_CTLCOLORSTATIC), white);  // read-only
  // Read before the swatch is asked about, since all the messages share this DC and a later answer
  // may set another background.
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_NE(brushFor(w.Swatches[1].hwnd(), WM_CTLCOLORSTATIC), white);
  DeleteDC(dc);
}

}  // namespace
}  // namespace posting
