#pragma once
// The Bible's panel of the main window: the book list and the verse list.
#include "ui/Form.h"

namespace bible {

class BiblePanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  HWND BibleBookList = nullptr;   // ListView3
  HWND BibleVerseList = nullptr;  // ListView2

 private:
  tovimo::ui::Form form_;
};

}  // namespace bible
