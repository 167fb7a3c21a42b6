#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovimo::ui {

// A context menu whose items carry their own handlers.
class PopupMenu {
 public:
  PopupMenu();
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;
  ~PopupMenu();

  // Returns the item's index.
  int AddItem(const std::wstring& text, std::function<void()> onClick);
  // Opens a submenu; its items are added through the returned menu.
  PopupMenu& AddSubmenu(const std::wstring& text);
  void SetChecked(int index, bool checked);
  void SetEnabled(int index, bool enabled);

  // Shows the menu at a screen point for owner, waits for the choice and runs the chosen item's handler.
  // A right-to-left menu opens towards the left.
  void Show(HWND owner, POINT screen, bool rightToLeft = false);
  // Shows it at the mouse pointer.
  void ShowAtCursor(HWND owner, bool rightToLeft = false);

 private:
  struct Item {
    UINT id;
    std::function<void()> onClick;
  };
  const Item* Find(UINT id) const;
  UINT NextId();

  HMENU menu_;
  std::vector<Item> items_;
  std::vector<std::unique_ptr<PopupMenu>> submenus_;
  UINT* nextId_;
  UINT ownNextId_ = 1;
};

}  // namespace tovimo::ui
