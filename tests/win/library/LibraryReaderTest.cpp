// The library panel: start-up tree, the chooser's trees, opening nodes, paging, going to a page, the marks box,
// the search's scopes and hits, and the passage post.
#include <gtest/gtest.h>

#include "LibraryPanelFixture.h"
#include "TreeClick.h"

namespace {

long ColourAt(const fakeclient::PostRecord& post, int at) {
  for (const auto& run : post.runs)
    if (at >= run.start && at < run.start + run.length) return run.colour;
  return -2;
}

// The page's character colour at a position.
COLORREF PageColourAt(tovimo::ui::RichTextBox& page, int at) {
  page.SetSelStart(at);
  page.SetSelLength(1);
  return page.SelColor();
}

TEST_F(LibraryPanelTest, StartUpTreeLeavesOutTheOrphanArticleAndKeepsTheRest) {
  auto& tree = controls.LibraryTreeView;
  EXPECT_EQ(tree.Text(L"Main"), library::kLibraryTreeRoot);
  EXPECT_EQ(tree.ChildKeys(L"Main"), (std::vector<std::wstring>{L"G1", L"G2", L"G3"}));
  EXPECT_EQ(tree.ChildKeys(L"G2"), (std::vector<std::wstring>{L"F3", L"F4", L"F5"}));
  EXPECT_FALSE(tree.Exists(L"F6")) << "its topic is missing";
}

TEST_F(LibraryPanelTest, ARepeatedHeadingOpensItsOwnPageWithItsTitleRed) {
  Choose(3);  // the book in book22 (offset +1, ids from 0)
  auto& tree = controls.LibraryTreeView;
  EXPECT_EQ(tree.Text(L"Main"), L"(" + std::wstring(library::kLibraryEntries[2]) + L")");
  ASSERT_EQ(tree.Text(L"G2"), tree.Text(L"G7"));  // "الفصل الأول" twice
  ClickTreeNode(tree, L"G7");
  // The seventh heading links to the book's seventh page: id 6.
  EXPECT_EQ(controls.BookPageNumber.Text(), L"6");
  const std::wstring text = controls.LibraryPage.Text();
  EXPECT_NE(text.find(L"الصفحة 6 "), std::wstring::npos);
  EXPECT_EQ(controls.BookPageText, text);
  // The page number paged on from the heading's row.
  UserClick(controls.NextBookPageButton);
  EXPECT_EQ(controls.BookPageNumber.Text(), L"7");
}

TEST_F(LibraryPanelTest, PagingAndGoingToANumber) {
  Choose(2);  // book11: offset +1, ids 0..11
  UserClick(controls.FirstBookPageButton);
  EXPECT_EQ(controls.BookPageNumber.Text(), L"0");
  UserClick(controls.PreviousBookPageButton);
  EXPECT_EQ(controls.BookPageNumber.Text(), L"0") << "previous on the first page stays";
  UserClick(controls.LastBookPageButton);
  EXPECT_EQ(controls.BookPageNumber.Text(), L"11");
  UserClick(controls.NextBookPageButton);
  EXPECT_EQ(controls.BookPageNumber.Text(), L"11") << "next on the last page stays";
  Type(controls.BookPageNumber, L"4");
  EXPECT_EQ(controls.BookPageNumber.Text(), L"4") << "page number 4 is the row at position 5, id 4";
  Type(controls.BookPageNumber, L"12");
  EXPECT_EQ(controls.BookPageNumber.Text(), L"4") << "past the end the shown page stays";
  Type(controls.BookPageNumber, L"abc");
  EXPECT_EQ(controls.BookPageNumber.Text(), L"4");
  Type(controls.BookPageNumber, L"2.5");
  EXPECT_EQ(controls.BookPageNumber.Text(), L"2");
}

TEST_F(LibraryPanelTest, ArticlesStepThroughTheTree) {
  auto& tree = controls.LibraryTreeView;
  ClickTreeNode(tree, L"F2");  // last article of the first topic
  EXPECT_NE(controls.LibraryPage.Text().find(L"عنوان مكرر"), std::wstring::npos);
  UserClick(controls.NextBookPageButton);
  EXPECT_EQ(tree.SelectedKey(), L"F3") << "the first article of the next topic";
  EXPECT_NE(controls.LibraryPage.Text().find(L"بالعنوان نفسه"), std::wstring::npos) << "same title, its own text";
  UserClick(controls.PreviousBookPageButton);
  EXPECT_EQ(tree.SelectedKey(), L"F1");
}

TEST_F(LibraryPanelTest, BracketSpansAndHeadingPhrasesAreColoured) {
  ASSERT_TRUE(connection.Execute(db::Sql(L"UPDATE book33 SET NASS = 'قبل [بين] بعد تفسيره' WHERE id = 1")));
  Choose(4);
  UserClick(controls.FirstBookPageButton);
  auto& page = controls.LibraryPage;
  const std::wstring text = page.Text();
  EXPECT_EQ(PageColourAt(page, static_cast<int>(text.find(L'['))), 128u);
  EXPECT_EQ(PageColourAt(page, static_cast<int>(text.find(L']'))), 128u);
  EXPECT_EQ(PageColourAt(page, static_cast<int>(text.find(L"تفسيره"))), 0xFF0000u);
  EXPECT_NE(PageColourAt(page, 0), 128u);
}

TEST_F(LibraryPanelTest, TheBookPagesMarksAreStrippedAndRestored) {
  controls.BookPageText = L"قُلْ هُوَ اللَّهُ أَحَدٌ";
  controls.LibraryPage.SetText(controls.BookPageText);
  controls.StripBookDiacritics.SetChecked(true);
  EXPECT_EQ(controls.LibraryPage.Text(), L"قل هو الله أحد");
  controls.StripBookDiacritics.SetChecked(false);
  EXPECT_EQ(controls.LibraryPage.Text(), controls.BookPageText);
}

TEST_F(LibraryPanelTest, SearchScopesAndHits) {
  UserClick(controls.LibrarySearchButton);
  EXPECT_EQ(notices, std::vector<std::wstring>{library::kEnterSearchWordMessage});
  // Index scope (the default): the next node holding the word, without opening it.
  controls.LibrarySearchWord.SetText(L"مكررة");
  SendMessageW(controls.LibrarySearchWord.hwnd(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(controls.LibraryTreeView.SelectedKey(), L"F2");
  EXPECT_EQ(controls.LibraryTreeView.ForeColor(L"F2"), 255u);
  EXPECT_TRUE(controls.LibraryPage.Text().empty());
  UserClick(controls.LibrarySearchButton);
  EXPECT_EQ(controls.LibraryTreeView.SelectedKey(), L"F3");
  // The whole book, folded: the heh spelling finds the teh marbuta pages.
  Choose(3);
  controls.LibraryScope.SetValue(library::LibraryPanel::ScopeBook, true);
  controls.LibrarySearchWord.SetText(L"الصفحه 1");
  UserClick(controls.LibrarySearchButton);
  EXPECT_TRUE(Shown(controls.LibraryHits.hwnd()));
  ASSERT_EQ(controls.LibraryHits.Count(), 3);  // pages 1, 10, 11
  SendMessageW(controls.LibraryHits.hwnd(), LB_SETCURSEL, 1, 0);
  Notify(controls.LibraryHits.hwnd(), LBN_SELCHANGE);
  EXPECT_EQ(controls.BookPageNumber.Text(), L"10");
  // Another entry's hit opens nothing.
  Choose(4);
  panel.ShowLibraryHit();
  EXPECT_TRUE(controls.LibraryPage.Text().empty());
  UserClick(controls.LibraryHitsBack);
  EXPECT_FALSE(Shown(controls.LibraryHits.hwnd()));
  UserClick(controls.CollapseButton);
  EXPECT_EQ(controls.LibraryTreeView.ForeColor(L"Main"), 32768u);
  EXPECT_EQ(controls.LibraryTreeView.ForeColor(L"G1"), 0u) << "collapsing the tree takes the marks away";
}

TEST_F(LibraryPanelTest, APassageIsPostedInItsColoursSizeAndWeight) {
  panel.SendLibraryPassage();
  EXPECT_TRUE(notices.empty()) << "not attached: nothing, not even the message";
  OpenAttachedRoom(L"Library");
  panel.SendLibraryPassage();
  EXPECT_EQ(notices, std::vector<std::wstring>{library::kSelectPassageMessage});
  ASSERT_TRUE(connection.Execute(db::Sql(L"UPDATE TB2 SET DataDis = 'سطر اول' || char(10) || 'فقرة ثانية' WHERE id = 1")));
  ClickTreeNode(controls.LibraryTreeView, L"F1");
  auto& page = controls.LibraryPage;
  page.SetSelStart(0);
  page.SetSelLength(static_cast<int>(page.Text().size()));
  controls.PassageColour.SetColor(0x00AA00);
  controls.PassageSize.SetSelectedIndex(2);
  controls.PassageBold.SetChecked(true);
  UserClick(controls.SendPassageButton);
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring caption = L"[" + std::wstring(library::kLibraryEntries[0]) + L"]";
  EXPECT_EQ(posts[0].text.substr(0, caption.size() + 2), caption + L"-[");
  EXPECT_NE(posts[0].text.find(L"فقرة ثانية"), std::wstring::npos) << "the selection's lines are kept";
  EXPECT_EQ(ColourAt(posts[0], 1), 255);
  EXPECT_EQ(ColourAt(posts[0], static_cast<int>(caption.size()) + 2), 0x00AA00);
  for (const auto& run : posts[0].runs) {
    EXPECT_EQ(run.size, 12);
    EXPECT_TRUE(run.bold);
  }
}

}  // namespace
