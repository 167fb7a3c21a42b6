#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/TreeView.h"

using namespace tovimo::ui;

namespace {

class TreeViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(tree.Create({.parent = parent(), .bounds = {0, 0, 300, 300}}));
    ASSERT_TRUE(tree.AddRoot(L"root", L"الكتب"));
    ASSERT_TRUE(tree.AddChild(L"root", L"b1", L"Book one"));
    ASSERT_TRUE(tree.AddChild(L"root", L"b2", L"Book two", 1));
    ASSERT_TRUE(tree.AddChild(L"b1", L"b1c1", L"Chapter"));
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
  EXPECT_FALSE(tree.AddRoot(L"b2", L"again"));
  EXPECT_FALSE(tree.AddChild(L"nowhere", L"new", L"orphan"));
  EXPECT_EQ(tree.Count(), 4);
  EXPECT_TRUE(tree.AddChild(L"b2", L"", L"unkeyed"));
  EXPECT_TRUE(tree.AddChild(L"b2", L"", L"unkeyed too"));
  EXPECT_EQ(tree.Count(), 6);
}

TEST_F(TreeViewTest, RemovingANodeFreesTheKeysBelowIt) {
  tree.Remove(L"b1");
  EXPECT_FALSE(tree.Exists(L"b1"));
  EXPECT_FALSE(tree.Exists(L"b1c1"));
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
  tree.Expand(L"root");
  tree.SetSelectedKey(L"root");
  int calls = 0;
  tree.onSelectionChanged = [&] { ++calls; };
  SendMessageW(tree.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(tree.SelectedKey(), L"b1");
  EXPECT_EQ(calls, 1);
}

}  // namespace
