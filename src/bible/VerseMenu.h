#pragma once
// The verse menu window: a hidden window that only carries the verse list's pop-up menu, with "حذف" and the
// submenu "ارسال الى مجموعات" of one item per collection.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/SecondaryWindow.h"

namespace bible {

// The window's controls: the hidden window the menu pops up from.
struct VerseMenuWindow {
  tovimo::ui::Form form;
};

class VerseMenu : public tovimo::ui::SecondaryWindow<VerseMenuWindow> {
 public:
  // Creates the hidden window once and runs onLoad; later calls change nothing.
  void Load();
  bool Loaded() const { return window_ && window_->form.Created(); }
  HWND hwnd() const { return window_ ? window_->form.hwnd() : nullptr; }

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
  std::vector<std::wstring> captions_ = std::vector<std::wstring>(30);
  bool removeEnabled_ = false;
};

}  // namespace bible
