#pragma once
// The topic and article editor's controls as the tests reach them; the editor keeps them from every other part.
#include "library/ArticleEditor.h"

namespace support {

class ArticleEditorControls {
 public:
  explicit ArticleEditorControls(library::ArticleEditor& e)
      : tabs(e.tabs), ArticleTopicChooser(e.ArticleTopicChooser), ArticleChooser(e.ArticleChooser),
        TopicChooser(e.TopicChooser), ArticleTitleBox(e.ArticleTitleBox), ArticleTextBox(e.ArticleTextBox),
        TopicNameBox(e.TopicNameBox), AddTopicButton(e.AddTopicButton), RenameTopicButton(e.RenameTopicButton),
        DeleteTopicButton(e.DeleteTopicButton), AddArticleButton(e.AddArticleButton),
        EditArticleButton(e.EditArticleButton), DeleteArticleButton(e.DeleteArticleButton) {}

  tovimo::ui::Tab& tabs;
  tovimo::ui::ComboBox &ArticleTopicChooser, &ArticleChooser, &TopicChooser;
  tovimo::ui::TextBox &ArticleTitleBox, &ArticleTextBox, &TopicNameBox;
  tovimo::ui::Button &AddTopicButton, &RenameTopicButton, &DeleteTopicButton, &AddArticleButton, &EditArticleButton,
      &DeleteArticleButton;
};

}  // namespace support
