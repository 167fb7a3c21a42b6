#pragma once

#include <functional>
#include <string>

#include "ui/ItemList.h"

namespace tovimo::ui {

class ListBox : public ItemList {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    bool sorted = false;
    DWORD style = 0;
  };

  ListBox();
  bool Create(const CreateArgs& args);

  void Clear();
  // The selected entry's text, or empty.
  std::wstring Text() const;
  // Selects the entry whose whole text is text; false (nothing changed) when there is none.
  bool SetText(const std::wstring& text);
  // The first entry from the top that begins with prefix, letter case ignored; -1 for none or an empty prefix.
  int FindPrefix(const std::wstring& prefix) const;
  int TopIndex() const;
  void SetTopIndex(int index);

  std::function<void()> onDoubleClick;
  // Runs when the user's scrolling (scroll bar, wheel, keys, mouse) moves the top visible row. A move made
  // from code (SetTopIndex, a selection or a refill) runs nothing.
  std::function<void()> onScroll;

  bool OnCommand(WORD code) override;

 private:
  static LRESULT CALLBACK ScrollProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
};

}  // namespace tovimo::ui
