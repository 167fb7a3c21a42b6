#pragma once
// The hadith collections' panel of the main window: the chooser, the hadith tree and the hadith view.
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/RichTextBox.h"

namespace hadith {

class HadithCollectionsPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  tovimo::ui::ComboBox HadithCollectionChooser;
  HWND HadithTree = nullptr;  // TreeView2
  tovimo::ui::RichTextBox HadithText, CommentarySource;

 private:
  tovimo::ui::Form form_;
};

}  // namespace hadith
