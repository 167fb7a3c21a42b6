#pragma once
// The library's panel of the main window: the chooser, the table of contents and the page reader.
#include "ui/ColorSwatch.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"

namespace library {

class LibraryPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  tovimo::ui::ComboBox LibraryChooser;
  HWND LibraryTree = nullptr;  // TreeView1
  tovimo::ui::RichTextBox LibraryPage;
  tovimo::ui::ColorSwatch PassageColour;

 private:
  tovimo::ui::Form form_;
  tovimo::ui::Label colourLabel_;
};

}  // namespace library
