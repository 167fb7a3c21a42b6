#pragma once
// What a list box and a combo box's list share: entries by index and the chosen one. The two controls take the
// same requests, each under its own message numbers.
#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

class ItemList : public Control {
 public:
  // A control's numbers for the requests.
  struct Messages {
    UINT add, insert, remove, count, textLength, text, selected, select;
    // The selection handler's event, as a failure of it is logged.
    const char* selectionEvent;
  };

  // Inserts at index (-1: at the end, or in order for a sorted list); returns where the entry went.
  int AddItem(const std::wstring& text, int index = -1);
  void RemoveItem(int index);
  int Count() const;
  std::wstring Item(int index) const;

  int SelectedIndex() const;
  // Runs onSelectionChanged once when the selection changes; -1 clears it.
  void SetSelectedIndex(int index);

  // The selection changed, by the user or from code.
  std::function<void()> onSelectionChanged;

 protected:
  explicit ItemList(const Messages& messages) : messages_(messages) {}

 private:
  const Messages& messages_;
};

}  // namespace tovimo::ui
