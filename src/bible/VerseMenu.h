#pragma once
// The verse menu window Form8: a hidden window that only carries the verse list's pop-up menu aaaa, with "حذف"
// (ttt) and the submenu "ارسال الى مجموعات" (fh) of one item per collection (ss).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"

namespace bible {

class VerseMenu {
 public:
  // Creates the hidden window once and runs onLoad; later calls change nothing.
  void Load();
  bool Loaded() const { return form_.Created(); }
  HWND hwnd() const { return form_.hwnd(); }

  // The submenu's captions; it keeps at least its designed 30 items, the ones past the names empty.
  void SetCollectionCaptions(const std::vector<std::wstring>& names);
  int CollectionItemCount() const { return static_cast<int>(captions_.size()); }
  std::wstring CollectionCaption(int index) const;
  void SetRemoveEnabled(bool enabled) { removeEnabled_ = enabled; }
  bool RemoveEnabled() const { return removeEnabled_; }

  // Choosing an item, as the user's choice in the menu does; a disabled "حذف" runs nothing.
  void ChooseCollectionItem(int index);
  void ChooseRemove();
  // Pops the menu up at the mouse pointer; empty items are not shown.
  void Popup();

  std::function<void()> onLoad;
  std::function<void(int index)> onAddToCollection;
  std::function<void()> onRemoveVerse;

 private:
  tovimo::ui::Form form_;
  std::vector<std::wstring> captions_ = std::vector<std::wstring>(30);
  bool removeEnabled_ = false;
};

}  // namespace bible
