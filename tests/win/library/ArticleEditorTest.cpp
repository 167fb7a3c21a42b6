// The topic and article editor: its messages, and changes made by the chosen rows' ids.
#include "library/ArticleEditor.h"

#include <gtest/gtest.h>

#include "LibraryPanelFixture.h"
#include "support/controls/ArticleEditorControls.h"

namespace {

class ArticleEditorTest : public LibraryPanelTest {
 protected:
  void SetUp() override {
    LibraryPanelTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(editor.Create(main.hwnd()));
  }
  library::ArticleEditor editor{connection, [this](const wchar_t* text) { messages.push_back(text); }};
  support::ArticleEditorControls editorControls{editor};
  std::vector<std::wstring> messages;
};

TEST_F(ArticleEditorTest, EachInputTestSaysItsMessage) {
  using namespace library;
  struct Case {
    tovimo::ui::Button& button;
    const wchar_t* message;
  } const cases[] = {
      {editorControls.AddTopicButton, kAddTopicMessage},
      {editorControls.RenameTopicButton, kRenameTopicMessage},
      {editorControls.DeleteTopicButton, kDeleteTopicMessage},
      {editorControls.AddArticleButton, kAddArticleMessage},
      {editorControls.EditArticleButton, kEditArticleMessage},
      {editorControls.DeleteArticleButton, kDeleteArticleMessage},
  };
  for (const auto& c : cases) {
    messages.clear();
    UserClick(c.button);
    EXPECT_EQ(messages, std::vector<std::wstring>{c.message});
  }
  EXPECT_EQ(editor.form().Caption(), kEditorCaption);
  EXPECT_EQ(editorControls.tabs.SelectedIndex(), 0);
}

TEST_F(ArticleEditorTest, ATopicAndAnArticleMakeTheRoundTripToTheTree) {
  editorControls.TopicNameBox.SetText(L"موضوع الاختبار");
  UserClick(editorControls.AddTopicButton);
  ASSERT_EQ(editorControls.TopicChooser.Count(), 4);
  EXPECT_TRUE(editorControls.TopicNameBox.Text().empty());
  editorControls.ArticleTopicChooser.SetSelectedIndex(3);
  editorControls.ArticleTitleBox.SetText(L"مقالة الاختبار");
  editorControls.ArticleTextBox.SetText(L"سطر\r\nسطر آخر");
  UserClick(editorControls.AddArticleButton);
  EXPECT_TRUE(messages.empty());
  // Choosing the articles entry builds the tree again from the tables.
  Choose(1);
  auto& tree = controls.LibraryTreeView;
  auto topics = tree.ChildKeys(L"Main");
  ASSERT_EQ(topics.size(), 4u);
  EXPECT_EQ(tree.Text(topics[3]), L"موضوع الاختبار");
  auto articles = tree.ChildKeys(topics[3]);
  ASSERT_EQ(articles.size(), 1u);
  EXPECT_EQ(tree.Text(articles[0]), L"مقالة الاختبار");
}

TEST_F(ArticleEditorTest, TheChosenOfTwoSameTitledArticlesIsTheOneEdited) {
  editorControls.ArticleTopicChooser.SetSelectedIndex(1);  // the second topic: its first article shares a title
  ASSERT_EQ(editorControls.ArticleChooser.Count(), 3);
  editorControls.ArticleChooser.SetSelectedIndex(0);
  EXPECT_NE(editorControls.ArticleTextBox.Text().find(L"بالعنوان نفسه"), std::wstring::npos);
  editorControls.ArticleTitleBox.SetText(L"عنوان جديد");
  UserClick(editorControls.EditArticleButton);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(editorControls.ArticleChooser.Count(), 3);
  Choose(1);
  EXPECT_EQ(controls.LibraryTreeView.Text(L"F3"), L"عنوان جديد");
  EXPECT_EQ(controls.LibraryTreeView.Text(L"F2"), L"مقالة تجريبية مكررة") << "its namesake is untouched";
  // Deleting the topic takes its articles with it.
  editorControls.TopicChooser.SetSelectedIndex(1);
  UserClick(editorControls.DeleteTopicButton);
  EXPECT_EQ(editorControls.TopicChooser.Count(), 2);
  Choose(1);
  EXPECT_FALSE(controls.LibraryTreeView.Exists(L"F3"));
  EXPECT_TRUE(controls.LibraryTreeView.Exists(L"F2"));
}

}  // namespace
