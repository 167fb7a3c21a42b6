#pragma once

#include <functional>
#include <string>

#include "ui/ItemList.h"

namespace tovimo::ui {

// A drop-down list, or (editable) a drop-down combo whose text the user can type. When the selection changes
// (onSelectionChanged), the box's text is the chosen item.
class ComboBox : public ItemList {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    // Height of the closed box; the drop-down list adds dropHeight below it.
    Rect bounds;
    bool editable = false;
    bool sorted = false;
    int dropHeight = 200;
    DWORD style = 0;
  };

  ComboBox();
  bool Create(const CreateArgs& args);

  void Clear();
  std::wstring Text() const;
  // Selects the entry whose whole text is text (onSelectionChanged); with no such entry an editable box takes
  // the text as typed (onTextChanged) and a list-only box stays as it was. Unchanged values run nothing.
  void SetText(const std::wstring& text);

  // The text of an editable box changed other than by selecting an entry.
  std::function<void()> onTextChanged;

  bool OnCommand(WORD code) override;

 private:
  int FindExact(const std::wstring& text) const;
  void ShowChosenItem();
  bool editable_ = false;
};

}  // namespace tovimo::ui
