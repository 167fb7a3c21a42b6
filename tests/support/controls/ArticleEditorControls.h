#pragma once
// The topic and article editor's controls as the tests reach them; the editor keeps them from every other part.
#include "library/ArticleEditor.h"

namespace support {

class ArticleEditorControls {
 public:
  explicit ArticleEditorControls(library::ArticleEditor& e)
      : tabs(e.tabs), ArticleTopicChooser(e.ArticleTopicChooser), ArticleChooser(e.ArticleChooser),
        TopicChooser(e.TopicChooser), ArticleTitleBox(e.ArticleTitleBox), ArticleTextBox(e.ArticleTextBox),
        TopicNameBox(e.TopicNameBox), xpButton1(e.xpButton1), xpButton2(e.xpButton2), xpButton3(e.xpButton3),
        xpButton4(e.xpButton4), xpButton5(e.xpButton5), xpButton6(e.xpButton6) {}

  tovimo::ui::Tab& tabs;
  tovimo::ui::ComboBox &ArticleTopicChooser, &ArticleChooser, &TopicChooser;
  tovimo::ui::TextBox &ArticleTitleBox, &ArticleTextBox, &TopicNameBox;
  tovimo::ui::Button &xpButton1, &xpButton2, &xpButton3, &xpButton4, &xpButton5, &xpButton6;
};

}  // namespace support
