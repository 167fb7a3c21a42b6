#pragma once
// The topic and article editor: topics and the articles under them, added, renamed, edited and deleted
// by the ids the choosers carry. A change that fails says so and keeps what the user typed.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "library/ArticleStore.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Tab.h"
#include "ui/TextBox.h"

namespace support {
class ArticleEditorControls;
}

namespace library {

class ArticleEditor {
 public:
  // notify shows a plain message; the owner's modal loop is the caller's (ShowModal).
  ArticleEditor(db::Connection& connection, std::function<void(const wchar_t* text)> notify);
  bool Create(HWND owner);
  // Shows the window and returns when it closes; the owner takes no input meanwhile.
  void ShowModal();
  tovimo::ui::Form& form() { return form_; }

  void FillTopicLists();
  void ChooseTopic();
  void ChooseArticleTopic();
  void ChooseArticle();
  void AddTopic();
  void RenameTopic();
  void DeleteTopic();
  void AddArticle();
  void EditArticle();
  void DeleteArticle();

 private:
  // The tests reach the controls through their own view.
  friend class ::support::ArticleEditorControls;
  tovimo::ui::Tab tabs;
  tovimo::ui::ComboBox ArticleTopicChooser, ArticleChooser, TopicChooser;
  tovimo::ui::TextBox ArticleTitleBox, ArticleTextBox, TopicNameBox;
  tovimo::ui::Button AddTopicButton, RenameTopicButton, DeleteTopicButton, AddArticleButton, EditArticleButton,
      DeleteArticleButton;
  // Runs a change; when the database refuses it, says so and returns false.
  bool Store(bool stored);

  ArticleStore store_;
  std::function<void(const wchar_t*)> notify_;
  HWND owner_ = nullptr;
  tovimo::ui::Form form_;
  tovimo::ui::Label labels_[5];
  std::vector<Topic> topics_;      // both topic choosers, in their order
  std::vector<Article> articles_;  // ArticleChooser, in its order
  // The hidden fields: the topic chosen on each tab; nothing once a lookup failed.
  std::optional<std::int64_t> ChosenTopicId, ArticleTopicGid;
};

}  // namespace library
