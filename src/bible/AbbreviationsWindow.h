#pragma once
// The abbreviations window: every Bible book with its number, Arabic and English names and the short
// name a room line begins with. Shown modally; every opening fills the list afresh.
#include <windows.h>

#include <functional>
#include <vector>

#include "bible/BibleRows.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace bible {

class AbbreviationsWindow {
 public:
  // Shows the window owned by owner, filled from books(), and returns once it has been closed.
  void ShowModal(HWND owner, const std::function<std::vector<BookRow>()>& books);
  HWND hwnd() const { return form_.hwnd(); }
  void Close() { form_.Close(); }

 private:
  void LoadBookAbbreviations(const std::vector<BookRow>& books);

  tovimo::ui::ListView AbbreviationList;
  tovimo::ui::Form form_;
};

}  // namespace bible
