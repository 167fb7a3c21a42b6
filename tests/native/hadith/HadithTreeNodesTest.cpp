/*
 * Checks the flat node lists from which the hadith trees are built, each node naming its parent by
 * key. Entry numbers choose between no tree, a fixed list of graded titles and a tree read from
 * the fixture tables. The last test exercises directly the rules for adding a node, which explain
 * the rows missing from the table-backed trees.
 */
#include "hadith/collections/HadithTreeNodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HadithFixture.h"
#include "hadith/HadithTexts.h"

namespace hadith {
namespace {

using testing::HadithFixture;
using ::testing::ElementsAre;

std::vector<std::wstring> Keys(const std::vector<TreeNode>& nodes) {
  std::vector<std::wstring> keys;
  for (const TreeNode& node : nodes) keys.push_back(node.key);
  return keys;
}

// The pointer refers into the given vector, so it is valid only while that vector lives unchanged.
// Null means that no node has the key.
const TreeNode* Node(const std::vector<TreeNode>& nodes, const std::wstring& key) {
  for (const TreeNode& node : nodes)
    if (node.key == key) return &node;
  return nullptr;
}

// Entries 0 and 11 have no tree, so their null root text also keeps nodes[0] from being read. The
// 19 nodes of entry 2 are the root, 4 kitabs and 14 hadiths.
TEST_F(HadithFixture, EachEntryBuildsItsTree) {
  struct Case {
    int entry;
    size_t count;
    const wchar_t* rootText;
  };
  const Case cases[] = {
      {0, 0, nullptr},     {11, 0, nullptr},    {1, 15, kGradedBooksTitle}, {2, 19, kTitleB1},
      {3, 13, kTitleM1},   {8, 1, kTitleB8},    {9, 13, kTitleB7},          {10, 13, kTitleB9},
  };
  for (const Case& c : cases) {
    auto nodes = HadithTreeOfEntry(c.entry, recordset, connection);
    ASSERT_EQ(nodes.size(), c.count) << c.entry;
    if (c.rootText) {
      EXPECT_EQ(nodes[0].text, c.rootText) << c.entry;
    }
  }
}

// Kitabs come before hadiths, so each parent is in the list when its children are added. A hadith
// without a title keeps its node with empty text (F11), while F10 gets none.
TEST_F(HadithFixture, FirstSourceCollectionSkipsRepeatedAndOrphanRowsAndKeepsTableOrder) {
  auto nodes = HadithTreeOfEntry(2, recordset, connection);
  EXPECT_THAT(Keys(nodes), ElementsAre(L"Main", L"G1", L"G2", L"G3", L"G4", L"F1", L"F2", L"F3", L"F4", L"F5", L"F6",
                                       L"F7", L"F8", L"F9", L"F11", L"F12", L"F13", L"F14", L"F40000"));
  EXPECT_EQ(nodes[0], (TreeNode{L"", L"Main", kTitleB1, TreePicture::Root}));
  // The first kitab row numbered 2 keeps the key, and both of its hadiths go under it.
  EXPECT_EQ(Node(nodes, L"G2")->text, L"كتاب تجريبي 2 من صحيح البخاري");
  EXPECT_EQ(Node(nodes, L"F13")->parentKey, L"G2");
  EXPECT_EQ(Node(nodes, L"G4")->picture, TreePicture::Kitab);
  EXPECT_EQ(Node(nodes, L"F40000")->parentKey, L"G3");
  EXPECT_EQ(Node(nodes, L"F40000")->picture, TreePicture::Leaf);
  EXPECT_EQ(Node(nodes, L"F11")->text, L"");
  EXPECT_EQ(Node(nodes, L"F10"), nullptr);
  // The kitab without hadiths has no child.
  for (const TreeNode& node : nodes) EXPECT_NE(node.parentKey, L"G4");
}

// Entry numbers are not table numbers here: 9 reads b7 and 8 reads b8, whose tree is the root
// alone.
TEST_F(HadithFixture, EntryNineReadsTheB7TablesAndEntryEightTheB8) {
  auto nine = HadithTreeOfEntry(9, recordset, connection);
  EXPECT_EQ(Node(nine, L"G1")->text, std::wstring(L"كتاب تجريبي 1 من ") + kTitleB7);
  EXPECT_THAT(Keys(HadithTreeOfEntry(8, recordset, connection)), ElementsAre(L"Main"));
}

// The connection is never opened, so the 15 nodes, a root and 14 titles, must come from constants.
// A graded node's key is its title, and the root key is "first", not "Main".
TEST(HadithTreeNodesTest, GradedBooksNeedNoDatabase) {
  db::Connection closed;
  db::Recordset recordset;
  auto nodes = HadithTreeOfEntry(1, recordset, closed);
  ASSERT_EQ(nodes.size(), 15u);
  EXPECT_EQ(nodes[0], (TreeNode{L"", L"first", kGradedBooksTitle, TreePicture::Root}));
  for (size_t i = 1; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i].parentKey, L"first");
    EXPECT_EQ(nodes[i].key, kGradedTitles[i - 1]);
    EXPECT_EQ(nodes[i].text, kGradedTitles[i - 1]);
    EXPECT_EQ(nodes[i].picture, TreePicture::Leaf);
  }
  // A source entry without a database is its root alone.
  EXPECT_EQ(HadithTreeOfEntry(2, recordset, closed).size(), 1u);
}

// Add refuses a node whose key is taken or whose parent is not yet in the list, so parents must be
// added first. The root passes with an empty parent key, and a refused repeat leaves the first
// node's text as it was.
TEST(HadithTreeNodesTest, ARepeatedKeyOrAMissingParentIsLeftOut) {
  TreeNodes nodes;
  EXPECT_TRUE(nodes.Add({L"", L"Main", L"root", TreePicture::Root}));
  EXPECT_TRUE(nodes.Add({L"Main", L"G1", L"first", TreePicture::Kitab}));
  EXPECT_FALSE(nodes.Add({L"Main", L"G1", L"second", TreePicture::Kitab}));
  EXPECT_FALSE(nodes.Add({L"G9", L"F1", L"orphan", TreePicture::Leaf}));
  EXPECT_THAT(Keys(nodes.nodes()), ElementsAre(L"Main", L"G1"));
  EXPECT_EQ(nodes.nodes()[1].text, L"first");
}

}  // namespace
}  // namespace hadith
