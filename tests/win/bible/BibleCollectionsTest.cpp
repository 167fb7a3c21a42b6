#include "BiblePanelFixture.h"

namespace {

class BibleCollectionsTest : public BiblePanelTest {
 protected:
  void ChooseCollection(int index) {
    panel->BibleCollectionChooser.SetSelectedIndex(-1);
    panel->BibleCollectionChooser.SetSelectedIndex(index);
  }
};

TEST_F(BibleCollectionsTest, TwoCollectionsOfOneNameStayTwo) {
  panel->BibleCollectionsMode.SetChecked(true);
  EXPECT_TRUE(panel->Form8.RemoveEnabled());
  EXPECT_FALSE(panel->BibleBookChooser.Enabled());
  ChooseCollection(1);
  EXPECT_EQ(panel->BibleCollectionId, L"2");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Ps 23:1"});
  EXPECT_EQ(bookName, L"Ps");
  ChooseCollection(0);
  EXPECT_EQ(panel->BibleCollectionId, L"1");
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2", L"Jn 3:16"}));
  EXPECT_EQ(bookName, L"Jn");
}

TEST_F(BibleCollectionsTest, RemovingAVerseInTwoCollectionsRemovesOnlyTheChosenRow) {
  // Jn 3:16 goes into the second collection too, through the verse menu.
  panel->BibleBookChooser.SetText(L"يوحنا");
  panel->BibleChapterChooser.SetText(L"3");
  ClickRow(15);
  panel->Form8.ChooseCollectionItem(1);
  EXPECT_EQ(panel->BibleCollectionId, L"2");

  panel->BibleCollectionsMode.SetChecked(true);
  ChooseCollection(0);
  ClickRow(2);
  panel->Form8.ChooseRemove();
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2"}));
  ChooseCollection(1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Ps 23:1", L"Jn 3:16"}));
}

TEST_F(BibleCollectionsTest, DeleteActsOnTheChosenCollectionNeverOnNamesLikeTheText) {
  panel->BibleCollectionsMode.SetChecked(true);
  ChooseCollection(1);
  SetWindowTextW(panel->BibleCollectionChooser.hwnd(), L"%");
  panel->xyptton14[11].Click();
  EXPECT_EQ(panel->BibleCollectionChooser.Count(), 2);
  EXPECT_EQ(panel->BibleCollectionChooser.Item(0), L"مجموعة تجريبية");
  EXPECT_EQ(panel->BibleCollectionChooser.Item(1), L"مجموعة 100% 'تجريبية'");
  EXPECT_EQ(panel->Form8.CollectionCaption(1), L"مجموعة 100% 'تجريبية'");
  ChooseCollection(0);
  EXPECT_EQ(panel->BibleVerseList.RowCount(), 3);
}

TEST_F(BibleCollectionsTest, AddAndRenameRecaptionTheMenuWhichGrowsPastThirty) {
  panel->BibleCollectionsMode.SetChecked(true);
  ChooseCollection(2);
  SetWindowTextW(panel->BibleCollectionChooser.hwnd(), L"اسم جديد");
  panel->xyptton14[10].Click();
  EXPECT_EQ(panel->BibleCollectionChooser.Item(2), L"اسم جديد");
  EXPECT_EQ(panel->Form8.CollectionCaption(2), L"اسم جديد");

  for (int i = 3; i < 31; ++i) {
    SetWindowTextW(panel->BibleCollectionChooser.hwnd(), (L"مجموعة " + std::to_wstring(i)).c_str());
    panel->xyptton14[9].Click();
  }
  EXPECT_EQ(panel->BibleCollectionChooser.Count(), 31);
  EXPECT_EQ(panel->Form8.CollectionItemCount(), 31);
  EXPECT_EQ(panel->Form8.CollectionCaption(30), L"مجموعة 30");
  // An empty name adds nothing.
  SetWindowTextW(panel->BibleCollectionChooser.hwnd(), L"");
  panel->xyptton14[9].Click();
  EXPECT_EQ(panel->BibleCollectionChooser.Count(), 31);
}

}  // namespace
