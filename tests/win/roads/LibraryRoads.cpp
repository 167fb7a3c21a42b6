// The library's roads: the start-up's articles, a book's table of contents and its pages, the search with its
// hits, and a passage posted to the room.
#include "../ui/TreeClick.h"
#include "RoadFixture.h"

#include "library/LibraryTexts.h"
#include "posting/styles/ToolTips.h"
#include "shell/ShellTexts.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/LibraryPanelControls.h"

namespace roads {
namespace {

class LibraryRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    title = StartInRoom(L"Library");
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[3]);
  }
  support::LibraryPanelControls panel() { return support::LibraryPanelControls(main().libraryPanel); }
  void ClickNode(const std::wstring& key) { ClickTreeNode(panel().LibraryTreeView, key); }
  // The person selects the page's first five characters and clicks the passage button: the post is expected
  // to carry them under this caption.
  void PostsTheSelectionUnder(const std::wstring& caption) {
    auto l = panel();
    SendMessageW(l.LibraryPage.hwnd(), EM_SETSEL, 0, 5);
    const std::wstring selection = SelectedText(l.LibraryPage);
    Click(l.SendPassageButton);
    auto posts = WaitForPosts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].text, L"[" + caption + L"]-[" + selection + L"]");
    EXPECT_EQ(posts[0].room, title);
  }
  std::wstring title;
};

TEST_F(LibraryRoads, TheStartUpShowsTheArticlesAndAnArticleReads) {
  auto l = panel();
  EXPECT_EQ(shell::kFeatureTabs[3], std::wstring(L"ردود شبهات"));
  EXPECT_EQ(l.LibraryTreeView.Text(L"Main"), library::kLibraryTreeRoot);
  EXPECT_TRUE(l.LibraryTreeView.Expanded(L"Main"));
  EXPECT_EQ(l.LibraryChooser.Text(), library::kLibraryEntries[0]) << "the chooser shows its first entry";
  EXPECT_EQ(posting::ToolTipText(l.toolTips, l.PassageSize.hwnd()), library::kPassageSizeTip);
  EXPECT_FALSE(l.LibraryTreeView.Exists(L"F6")) << "the orphan article is left out";
  EXPECT_EQ(support::HadithCollectionsPanelControls(main().hadithCollectionsPanel).HadithTree.Count() > 1, true)
      << "the hadith half still fills";
  ClickNode(L"G1");
  ClickNode(L"F1");
  EXPECT_NE(l.LibraryPage.Text().find(L"فقرة ثانية من الرد"), std::wstring::npos);
  Click(l.NextBookPageButton);
  EXPECT_EQ(l.LibraryTreeView.SelectedKey(), L"F2");
}

TEST_F(LibraryRoads, ABookPagesAndGoesToATypedPage) {
  auto l = panel();
  Choose(l.LibraryChooser, library::kLibraryEntries[1]);
  EXPECT_EQ(l.LibraryTreeView.Text(L"Main"), L"(" + std::wstring(library::kLibraryEntries[1]) + L")");
  ClickNode(L"G6");  // "الباب الثاني": the book's sixth page, id 5
  EXPECT_EQ(l.BookPageNumber.Text(), L"5");
  Click(l.NextBookPageButton);
  EXPECT_EQ(l.BookPageNumber.Text(), L"6");
  TypeOver(l.BookPageNumber, L"10");
  PressEnter(l.BookPageNumber);
  EXPECT_EQ(l.BookPageNumber.Text(), L"10");
  EXPECT_NE(l.LibraryPage.Text().find(L"الصفحة 10 "), std::wstring::npos);
  Click(l.LastBookPageButton);
  EXPECT_EQ(l.BookPageNumber.Text(), L"11");
}

TEST_F(LibraryRoads, TheWholeBookSearchFindsTheFoldedWordAndOpensAHit) {
  auto l = panel();
  Choose(l.LibraryChooser, library::kLibraryEntries[2]);
  SendMessageW(l.LibraryScope.OptionHwnd(library::LibraryPanel::ScopeBook), BM_CLICK, 0, 0);
  Pump();
  TypeOver(l.LibrarySearchWord, L"الصفحه 1");
  PressEnter(l.LibrarySearchWord);
  ASSERT_EQ(l.LibraryHits.Count(), 3);
  ChooseRow(l.LibraryHits, 0);
  EXPECT_EQ(l.BookPageNumber.Text(), l.LibraryHits.Item(0));
  EXPECT_EQ(posting::ToolTipText(l.toolTips, l.LibraryHits.hwnd()), l.LibraryHits.Item(0));
  Click(l.LibraryHitsBack);
  EXPECT_FALSE(IsWindowVisible(l.LibraryHits.hwnd()));
}

TEST_F(LibraryRoads, ASelectedPassageIsPostedWithTheBookCaption) {
  auto l = panel();
  Choose(l.LibraryChooser, library::kLibraryEntries[3]);
  ClickNode(L"G1");
  PostsTheSelectionUnder(library::kLibraryEntries[3]);
}

TEST_F(LibraryRoads, APassageNamesTheBookItsPageCameFromAndTheArticlesTurnNoBooksPages) {
  auto l = panel();
  auto& marks = l.StripBookDiacritics;
  Choose(l.LibraryChooser, library::kLibraryEntries[3]);
  ClickNode(L"G1");
  const std::wstring page = l.LibraryPage.Text();
  ASSERT_FALSE(page.empty());
  // The marks box strips the page; another entry is chosen; unticking the box brings the book's page back.
  Click(marks);
  Choose(l.LibraryChooser, library::kLibraryEntries[0]);
  EXPECT_EQ(l.LibraryPage.Text(), L"");
  Click(marks);
  ASSERT_EQ(l.LibraryPage.Text(), page);
  // First and Last of the articles turn no pages of the book chosen before.
  Click(l.FirstBookPageButton);
  Click(l.LastBookPageButton);
  EXPECT_EQ(l.LibraryPage.Text(), page);
  PostsTheSelectionUnder(library::kLibraryEntries[3]);
}

}  // namespace
}  // namespace roads
