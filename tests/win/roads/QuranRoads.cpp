// The Qur'an reader's roads: choosing a sura and a verse, reading and turning the printed page.
#include "RoadFixture.h"
#include "shell/ShellTexts.h"

namespace roads {
namespace {

constexpr wchar_t kBaqara[] = L"البقرة";

class QuranRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    StartInRoom(L"Quran");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[1]);
  }
  quran::QuranPanel& reader() { return main().quranPanel; }
};

TEST_F(QuranRoads, ChoosingASuraShowsItsPageAndChoosingAVerseHighlightsItThere) {
  auto& q = reader();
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

}  // namespace
}  // namespace roads
