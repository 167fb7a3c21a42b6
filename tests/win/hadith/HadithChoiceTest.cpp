// The collection chooser and the start-up tree.
#include <vector>

#include "HadithPanelFixture.h"
#include "hadith/HadithTexts.h"
#include "ui/MessageLoop.h"

namespace {

// Checks which tree and which controls the panel shows at start-up and after each choice in the
// collection chooser. The start-up tree is either filled directly or left to the message loop, and
// a choice made before the loop runs replaces that pending fill. Keys lists the nodes by their
// one-based index, so a whole tree can be compared with one expected list.
std::vector<std::wstring> Keys(tovimo::ui::TreeView& tree) {
  std::vector<std::wstring> keys;
  for (int i = 1; i <= tree.Count(); ++i) keys.push_back(tree.KeyAt(i));
  return keys;
}

TEST_F(HadithPanelTest, StartUpShowsTheWholeFirstCollectionWithItsRootOpen) {
  StartUp();
  auto& tree = controls().HadithTree;
  // The index follows the order of adding, not the display: the G nodes precede the F nodes,
  // although F13 lies under G2. The list has no F10, and its 19 keys are the count the other tests
  // expect.
  EXPECT_EQ(Keys(tree), (std::vector<std::wstring>{L"Main", L"G1", L"G2", L"G3", L"G4", L"F1", L"F2", L"F3", L"F4",
                                                    L"F5", L"F6", L"F7", L"F8", L"F9", L"F11", L"F12", L"F13", L"F14",
                                                    L"F40000"}));
  EXPECT_EQ(tree.Text(L"Main"), hadith::kTitleB1);
  EXPECT_TRUE(tree.Expanded(L"Main"));
  EXPECT_EQ(tree.ParentKey(L"F13"), L"G2");
  EXPECT_EQ(controls().HadithCollectionChooser.Text(), hadith::kTitleB1);
  EXPECT_EQ(controls().HadithCollectionChooser.Count(), 10);
  EXPECT_FALSE(controls().NextRecordButton.Visible());
  EXPECT_FALSE(controls().HadithRecordNumber.Visible());
  EXPECT_FALSE(controls().GoToRecordButton.Visible());
  EXPECT_FALSE(controls().HadithCollectionTitle.Visible());
  EXPECT_TRUE(controls().HadithChapterCaption.Visible());
}

TEST_F(HadithPanelTest, TheStartUpLeavesTheFillToTheLoopAndAChoiceMadeFirstWins) {
  auto& tree = controls().HadithTree;
  panel->AddStartupRoot();
  panel->FillStartupTreeLater();
  EXPECT_EQ(Keys(tree), std::vector<std::wstring>{L"Main"}) << "the root alone until the loop runs";
  // The fill waits in the message queue, so the tree grows from 1 node to 19 here.
  tovimo::ui::PumpPendingMessages();
  EXPECT_EQ(tree.Count(), 19);
  EXPECT_TRUE(tree.Expanded(L"Main"));

  panel->FillStartupTreeLater();
  // The choice comes while a fill is still pending. Were that fill to run afterwards, the tree
  // would have the 19 nodes of the first collection instead of these 13.
  Choose(9);
  tovimo::ui::PumpPendingMessages();
  EXPECT_EQ(tree.Count(), 13);
  EXPECT_EQ(tree.TextAt(1), hadith::kTitleB7);
}

TEST_F(HadithPanelTest, EachChoiceRebuildsTheTreeAndShowsItsControls) {
  struct Case {
    int entry;
    int count;
    const wchar_t* root;
    bool graded;
  };
  // Entries count from 1, as Choose takes them. The graded entry has a root and 14 titles, hence
  // 15 nodes; entry 8 has its root alone.
  const Case cases[] = {
      {1, 15, hadith::kGradedBooksTitle, true}, {2, 19, hadith::kTitleB1, false}, {8, 1, hadith::kTitleB8, false},
      {9, 13, hadith::kTitleB7, false},         {10, 13, hadith::kTitleB9, false},
  };
  StartUp();
  for (const Case& c : cases) {
    Choose(c.entry);
    auto& tree = controls().HadithTree;
    EXPECT_EQ(tree.Count(), c.count) << c.entry;
    EXPECT_EQ(tree.TextAt(1), c.root) << c.entry;
    // A lone root has no children to open, so its state is not checked.
    if (c.count > 1) {
      EXPECT_TRUE(tree.Expanded(tree.KeyAt(1))) << c.entry;
    }
    EXPECT_EQ(tree.SelectedKey(), L"") << c.entry;
    for (tovimo::ui::Control* navigation : std::initializer_list<tovimo::ui::Control*>{
             &controls().NextRecordButton, &controls().LastRecordButton, &controls().FirstRecordButton,
             &controls().PreviousRecordButton, &controls().HadithRecordNumber})
      EXPECT_EQ(navigation->Visible(), c.graded) << c.entry;
    // This button stays hidden for graded entries too, so it is kept out of the navigation list
    // above.
    EXPECT_FALSE(controls().GoToRecordButton.Visible());
    EXPECT_EQ(controls().HadithCollectionTitle.Visible(), c.graded) << c.entry;
    EXPECT_EQ(controls().HadithChapterCaption.Visible(), !c.graded) << c.entry;
  }
  Choose(1);
  // Index 1 is the root, so the titles take 2 to 15. Each title is its node's key, which clicks on
  // graded collections rely on.
  EXPECT_EQ(controls().HadithTree.KeyAt(2), hadith::kGradedTitles[0]);
  EXPECT_EQ(controls().HadithTree.KeyAt(15), hadith::kGradedTitles[13]);
}

TEST_F(HadithPanelTest, AChoiceEmptiesTheViewAndNoEntryLeavesTheTreeEmpty) {
  StartUp();
  Click(L"F1");
  // The view must hold something first, or the empty fields below would prove nothing.
  ASSERT_FALSE(controls().HadithText.Text().empty());
  Choose(3);
  EXPECT_EQ(controls().HadithText.Text(), L"");
  EXPECT_EQ(controls().CommentaryView.Text(), L"");
  EXPECT_EQ(controls().HadithNumber.Text(), L"");
  EXPECT_EQ(controls().HadithSource.Text(), L"");
  EXPECT_EQ(controls().HadithCollectionTitle.Text(), L"");
  Choose(1);
  // Index -1 selects no entry. The graded entry was chosen just before, so the tree had nodes and
  // the paging buttons were visible until this line.
  controls().HadithCollectionChooser.SetSelectedIndex(-1);
  EXPECT_EQ(controls().HadithTree.Count(), 0);
  EXPECT_FALSE(controls().NextRecordButton.Visible());
}

}  // namespace
