#pragma once
// The hadith search's panel of the main window: the result list.
#include "ui/Form.h"

namespace hadith {

class HadithSearchPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  HWND HadithResults = nullptr;  // ListView1

 private:
  tovimo::ui::Form form_;
};

}  // namespace hadith
