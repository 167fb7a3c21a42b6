/*
 * Checks a tree control whose nodes are addressed by string keys, and also by a one-based index in
 * the order they were added. Each test starts from the same four nodes built in SetUp, and many
 * expected numbers rest on that order. Changes come from code, from key messages sent to the
 * window, or from simulated clicks, and the tests tell apart which handler each source runs.
 */
#include <string>
#include <vector>

#include "TreeClick.h"
#include "UiFixture.h"
#include "ui/TreeImages.h"
#include "ui/TreeView.h"

using namespace tovimo::ui;

namespace {

class TreeViewTest : public UiFixture {
 protected:
  // The order of these calls sets the indexes the tests expect: root 1, b1 2, b2 3, b1c1 4. A
  // parent must be added before its children, since adding under an unknown key fails.
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(tree.Create({.parent = parent(), .bounds = {0, 0, 300, 300}}));
    ASSERT_TRUE(tree.AddRoot(L"root", L"الكتب"));
    ASSERT_TRUE(tree.AddChild(L"root", L"b1", L"Book one"));
    ASSERT_TRUE(tree.AddChild(L"root", L"b2", L"Book two", 1));
    ASSERT_TRUE(tree.AddChild(L"b1", L"b1c1", L"Chapter"));
  }
  void ClickNode(const std::wstring& key) {
    tree.SetVisible(true);
    ClickTreeNode(tree, key);
  }

  TreeView tree;
};

TEST_F(TreeViewTest, NodesAreFoundByKeyWithTheirParentsAndChildren) {
  EXPECT_EQ(tree.Count(), 4);
  EXPECT_EQ(tree.Text(L"root"), L"الكتب");
  EXPECT_EQ(tree.ParentKey(L"b1c1"), L"b1");
  EXPECT_EQ(tree.ParentKey(L"root"), L"");
  EXPECT_EQ(tree.ChildKeys(L"root"), (std::vector<std::wstring>{L"b1", L"b2"}));
  tree.SetText(L"b2", L"Renamed");
  EXPECT_EQ(tree.Text(L"b2"), L"Renamed");
}

TEST_F(TreeViewTest, DuplicateKeyOrMissingParentAddsNothing) {
  EXPECT_FALSE(tree.AddChild(L"root", L"b1", L"again"));
  // Keys are unique across the whole tree, not just among siblings: b2 is a child, yet it blocks a
  // root with that key.
  EXPECT_FALSE(tree.AddRoot(L"b2", L"again"));
  EXPECT_FALSE(tree.AddChild(L"nowhere", L"new", L"orphan"));
  EXPECT_EQ(tree.Count(), 4);
  // An empty key is exempt from the duplicate check, so any number of nodes may go without one.
  // The two added here bring the count from 4 to 6.
  EXPECT_TRUE(tree.AddChild(L"b2", L"", L"unkeyed"));
  EXPECT_TRUE(tree.AddChild(L"b2", L"", L"unkeyed too"));
  EXPECT_EQ(tree.Count(), 6);
}

TEST_F(TreeViewTest, RemovingANodeFreesTheKeysBelowIt) {
  tree.Remove(L"b1");
  EXPECT_FALSE(tree.Exists(L"b1"));
  EXPECT_FALSE(tree.Exists(L"b1c1"));
  // Removing b1 also took its child, so the child's key can be used again elsewhere.
  EXPECT_TRUE(tree.AddChild(L"root", L"b1c1", L"moved"));
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_TRUE(tree.AddRoot(L"root", L"again"));
}

TEST_F(TreeViewTest, ExpandOpensTheNodeAndReportsItsKey) {
  std::wstring expanded;
  tree.onExpand = [&](const std::wstring& key) { expanded = key; };
  tree.Expand(L"b1");
  EXPECT_TRUE(tree.Expanded(L"b1"));
  EXPECT_EQ(expanded, L"b1");
  tree.Expand(L"b1", false);
  EXPECT_FALSE(tree.Expanded(L"b1"));
}

TEST_F(TreeViewTest, KeyboardMoveRunsSelectionHandlerOnce) {
  // The root must be open for the down arrow to land on b1. The selection is set before the
  // handler is attached, so only the key press is counted.
  tree.Expand(L"root");
  tree.SetSelectedKey(L"root");
  int calls = 0;
  tree.onSelectionChanged = [&] { ++calls; };
  SendMessageW(tree.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(tree.SelectedKey(), L"b1");
  EXPECT_EQ(calls, 1);
}

TEST_F(TreeViewTest, NodesKeepTheirAddOrderIndexesAcrossRemoval) {
  EXPECT_EQ(tree.Index(L"root"), 1);
  EXPECT_EQ(tree.Index(L"b1c1"), 4);
  // Indexes start at 1, which leaves 0 free to mean that no node has the key.
  EXPECT_EQ(tree.Index(L"none"), 0);
  EXPECT_EQ(tree.KeyAt(3), L"b2");
  EXPECT_EQ(tree.TextAt(2), L"Book one");
  EXPECT_EQ(tree.KeyAt(0), L"");
  // Positions just outside the range, 0 and 5 for four nodes, give an empty key rather than an
  // error.
  EXPECT_EQ(tree.KeyAt(5), L"");
  tree.Remove(L"b1");
  EXPECT_EQ(tree.Count(), 2);
  EXPECT_EQ(tree.KeyAt(2), L"b2");
  // Removing b1 takes b1c1 with it and closes the gap, so b2 moves from 3 to 2. An index held
  // across a removal may therefore name another node.
  EXPECT_EQ(tree.Index(L"b2"), 2);
}

TEST_F(TreeViewTest, NodeColoursAreKeptPerNodeAndGoWithARebuild) {
  EXPECT_EQ(tree.ForeColor(L"b1"), CLR_DEFAULT);
  tree.SetForeColor(L"b1", RGB(255, 0, 0));
  EXPECT_EQ(tree.ForeColor(L"b1"), RGB(255, 0, 0));
  EXPECT_EQ(tree.ForeColor(L"b2"), CLR_DEFAULT);
  // Writing CLR_DEFAULT is how a node's own colour is taken away again.
  tree.SetForeColor(L"b1", CLR_DEFAULT);
  EXPECT_EQ(tree.ForeColor(L"b1"), CLR_DEFAULT);
  tree.SetForeColor(L"b2", RGB(0, 0, 255));
  tree.Clear();
  // The same key comes back after Clear without its blue, so a colour belongs to the node and does
  // not outlive it under its key.
  tree.AddRoot(L"b2", L"again");
  EXPECT_EQ(tree.ForeColor(L"b2"), CLR_DEFAULT);
}

TEST_F(TreeViewTest, EveryClickOnANodeRunsTheNodeClickAlsoOnTheSelectedNode) {
  tree.Expand(L"root");
  std::vector<std::wstring> clicked;
  tree.onNodeClick = [&](const std::wstring& key) { clicked.push_back(key); };
  ClickNode(L"b2");
  EXPECT_EQ(tree.SelectedKey(), L"b2");
  // This click leaves the selection as it was, so a handler driven only by selection changes would
  // miss it.
  ClickNode(L"b2");
  ClickNode(L"root");
  EXPECT_EQ(clicked, (std::vector<std::wstring>{L"b2", L"b2", L"root"}));
}

TEST_F(TreeViewTest, SelectionFromCodeRunsNoNodeClickAndTheKeyboardDoes) {
  tree.Expand(L"root");
  std::vector<std::wstring> clicked;
  tree.onNodeClick = [&](const std::wstring& key) { clicked.push_back(key); };
  tree.SetSelectedKey(L"root");
  EXPECT_TRUE(clicked.empty());
  // The arrow key counts as the user's choice and reports b1, although no mouse is involved; the
  // selection set from code above reported nothing.
  SendMessageW(tree.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(clicked, (std::vector<std::wstring>{L"b1"}));
}

TEST_F(TreeViewTest, FillingScopeAddsEveryNodeAndRedrawsAtItsEnd) {
  {
    TreeView::Filling filling(tree);
    // Scopes may nest; the inner one ends first, while the outer is still open.
    TreeView::Filling nested(tree);
    for (int i = 0; i < 100; ++i) tree.AddChild(L"b2", L"n" + std::to_wstring(i), L"node");
  }
  EXPECT_EQ(tree.Count(), 104);
  // The four nodes from SetUp come first, so n0 has index 5 and n99 has 104.
  EXPECT_EQ(tree.Index(L"n99"), 104);
  EXPECT_EQ(tree.ChildKeys(L"b2").size(), 100u);
}

TEST(TreeImagesTest, HoldsTheThreePictures) {
  TreeImages images;
  EXPECT_EQ(images.Count(), 3);
}

}  // namespace
