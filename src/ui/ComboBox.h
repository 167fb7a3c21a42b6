#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

// A drop-down list, or (editable) a drop-down combo whose text the user can type.
class ComboBox : public Control {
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

  bool Create(const CreateArgs& args);

  int AddItem(const std::wstring& text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int Count() const;
  std::wstring Item(int index) const;

  int SelectedIndex() const;
  // Runs onSelectionChanged once when the selection changes; -1 clears it.
  void SetSelectedIndex(int index);
  std::wstring Text() const;
  // Selects the entry whose whole text is text (onSelectionChanged); with no such entry an editable box takes
  // the text as typed (onTextChanged) and a list-only box stays as it was. Unchanged values run nothing.
  void SetText(const std::wstring& text);

  // The selection changed, by the user or from code; the box's text is then the chosen item.
  std::function<void()> onSelectionChanged;
  // The text of an editable box changed other than by selecting an entry.
  std::function<void()> onTextChanged;

  bool OnCommand(WORD code) override;

 private:
  int FindExact(const std::wstring& text) const;
  void ShowChosenItem();
  bool editable_ = false;
};

}  // namespace tovimo::ui
