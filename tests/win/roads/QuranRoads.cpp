// The Qur'an reader's roads: choosing a sura and a verse, reading and turning the printed page.
#include "RoadFixture.h"
#include "posting/styles/ToolTips.h"
#include "shell/ShellTexts.h"
#include "support/controls/QuranPanelControls.h"

namespace roads {
namespace {

constexpr wchar_t kBaqara[] = L"البقرة";
constexpr wchar_t kAalImran[] = L"آل عمران";

class QuranRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    StartInRoom(L"Quran");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[1]);
  }
  support::QuranPanelControls reader() { return support::QuranPanelControls(main().quranPanel); }

  // The sura chosen and the page view shown: the page number box and the page buttons come up.
  void ReadPageOf(const wchar_t* sura) {
    Choose(reader().SuraList, sura);
    Click(reader().PageAndViewButtons[5]);
    ASSERT_TRUE(IsWindowVisible(reader().QuranPageNumber.hwnd()));
  }
  // The first verse of the page shown, as the page text begins with it.
  std::wstring PageOpening() {
    const std::wstring page = reader().QuranPageText.Text();
    return page.substr(0, page.find(L')') + 1);
  }
};

TEST_F(QuranRoads, ChoosingASuraShowsItsPageAndChoosingAVerseHighlightsItThere) {
  auto q = reader();
  Choose(q.SuraList, kBaqara);
  ASSERT_EQ(q.VerseList.Count(), 286);
  // Al-Baqara opens on the copy's second page: its first five verses, each closed by its number.
  const std::wstring page = q.QuranPageText.Text();
  EXPECT_EQ(page.find(q.VerseList.Item(0) + L"(1)"), 0u) << "the page text stays empty";
  EXPECT_NE(page.find(q.VerseList.Item(4) + L"(5)"), std::wstring::npos);
  EXPECT_EQ(page.find(q.VerseList.Item(5)), std::wstring::npos);
  EXPECT_EQ(q.QuranPageNumber.Text(), L"2");

  ChooseRow(q.VerseList, 2);
  EXPECT_EQ(SelectedText(q.QuranPageText), q.VerseList.Item(2) + L"(3)");
  EXPECT_EQ(q.SelectedVerse.Text(), q.VerseList.Item(2) + L"(3)");
}

TEST_F(QuranRoads, ThePageButtonsTurnToTheNextAndThePreviousPage) {
  auto q = reader();
  ReadPageOf(kBaqara);
  Click(q.PageAndViewButtons[2]);
  EXPECT_EQ(q.QuranPageNumber.Text(), L"3");
  // Page 3 opens on the sixth verse of the sura.
  EXPECT_EQ(PageOpening(), q.VerseList.Item(5) + L"(6)");
  Click(q.PageAndViewButtons[2]);
  EXPECT_EQ(q.QuranPageNumber.Text(), L"4");
  Click(q.PageAndViewButtons[3]);
  Click(q.PageAndViewButtons[3]);
  EXPECT_EQ(q.QuranPageNumber.Text(), L"2");
  EXPECT_EQ(PageOpening(), q.VerseList.Item(0) + L"(1)");
}

TEST_F(QuranRoads, APageNumberAndEnterGoToThatPage) {
  auto q = reader();
  ReadPageOf(kBaqara);
  TypeOver(q.QuranPageNumber, L"50");
  EXPECT_EQ(q.QuranPageNumber.Text(), L"50") << "only Enter moves the page";
  PressEnter(q.QuranPageNumber);
  EXPECT_EQ(q.QuranPageNumber.Text(), L"50");
  // Page 50 opens Al Imran.
  Choose(q.SuraList, kAalImran);
  const std::wstring opening = q.VerseList.Item(0) + L"(1)";
  EXPECT_EQ(PageOpening(), opening);
  Click(q.PageAndViewButtons[2]);
  TypeOver(q.QuranPageNumber, L"50");
  PressEnter(q.QuranPageNumber);
  EXPECT_EQ(PageOpening(), opening);
}

TEST_F(QuranRoads, ChoosingAVerseShowsItWithItsSuraAndItsCommentary) {
  auto q = reader();
  Choose(q.SuraList, kBaqara);
  ChooseRow(q.VerseList, 0);
  EXPECT_EQ(q.SelectedVerse.Text(), q.VerseList.Item(0) + L"(1)");
  EXPECT_EQ(q.AyaNumberList.SelectedIndex(), 0);
  EXPECT_EQ(q.SuraNameLabel.Text(), L"سورة البقرة");
  // The commentary the start-up chooses, on this verse.
  EXPECT_NE(q.TafsirView.Text().find(L"للآية 1 من السورة 2."), std::wstring::npos)
      << "commentary shown: " << testing::PrintToString(q.TafsirView.Text());
  // The verse's English translation is the tip over the verse list and over the page.
  ASSERT_FALSE(q.SelectedVerseEnglish.empty());
  EXPECT_EQ(posting::ToolTipText(q.toolTips, q.VerseList.hwnd()), q.SelectedVerseEnglish);
  EXPECT_EQ(posting::ToolTipText(q.toolTips, q.QuranPageText.hwnd()), q.SelectedVerseEnglish);
  ChooseRow(q.VerseList, 1);
  EXPECT_EQ(posting::ToolTipText(q.toolTips, q.QuranPageText.hwnd()), q.SelectedVerseEnglish);
}

// The presets window is opened from the reader's button, the verse's size raised with the arrow and its colour
// chosen in the colour dialog; the next verse post carries both.
TEST_F(QuranRoads, AVersePostTakesTheStylesChangedInThePresetsWindow) {
  auto q = reader();
  Choose(q.SuraList, kBaqara);
  ChooseRow(q.VerseList, 2);
  auto& presets = *main().PostStylesWindow;
  bool changed = false;
  WhenReady([&] { return presets.Loaded() && IsWindowVisible(presets.Controls()->form.hwnd()); },
            [&] {
              auto& w = *presets.Controls();
              ClickArrow(w.SizeBoxes[0], true);  // the verse text's size: 10 -> 12
              AnswerColourDialog(0, 255, 0);
              Click(w.Swatches[2]);  // the verse text's colour
              changed = w.SizeBoxes[0].Text() == L"12" && w.Swatches[2].Color() == 0x00FF00;
              SendMessageW(w.form.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            });
  Click(q.QuranButtons[5]);
  ASSERT_TRUE(changed) << "the presets window did not take the size and the colour";
  EXPECT_FALSE(presets.Loaded()) << "closing the window unloads it";

  Click(q.SendVerseButton);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring verse = L"[" + q.VerseList.Item(2) + L"]";
  const auto at = posts[0].text.find(verse);
  ASSERT_NE(at, std::wstring::npos) << testing::PrintToString(posts[0].text);
  bool found = false;
  for (const auto& run : posts[0].runs) {
    if (run.start > static_cast<int>(at) || run.start + run.length <= static_cast<int>(at) + 1) continue;
    found = true;
    EXPECT_EQ(run.colour, 0x00FF00);
    EXPECT_EQ(run.size, 12);
  }
  EXPECT_TRUE(found);
  // The window stored what it was closed with: the next read loads it again from there.
  EXPECT_EQ(main().PostStylesWindow->Values().sizeBoxes[0], L"12");
}

TEST_F(QuranRoads, TheQuranButtonBesideTheVerseListOpensThePresetsWindowToo) {
  auto& presets = *main().PostStylesWindow;
  bool shown = false;
  WhenReady([&] { return presets.Loaded() && IsWindowVisible(presets.Controls()->form.hwnd()); },
            [&] {
              shown = true;
              SendMessageW(presets.Controls()->form.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            });
  Click(reader().QuranPostStylesButton);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(IsWindowEnabled(main().hwnd())) << "the main window is given back once the presets window closes";
}

}  // namespace
}  // namespace roads
