/*
 * Builds a context menu, waits for a choice and runs the handler stored with the chosen item. Each
 * item gets an id from a counter that the top menu owns and its submenus share through nextId_.
 * Show gets the chosen id back from Windows, and Find looks it up through the whole tree.
 */
#include "ui/PopupMenu.h"

#include "ui/Handler.h"

namespace tovimo::ui {

PopupMenu::PopupMenu() : menu_(CreatePopupMenu()), nextId_(&ownNextId_) {}

PopupMenu::~PopupMenu() {
  // A submenu is destroyed with its parent's menu; only the top menu destroys the handle.
  if (nextId_ == &ownNextId_ && menu_) DestroyMenu(menu_);
}

UINT PopupMenu::NextId() { return (*nextId_)++; }

int PopupMenu::AddItem(const std::wstring& text, std::function<void()> onClick) {
  UINT id = NextId();
  AppendMenuW(menu_, MF_STRING, id, text.c_str());
  items_.push_back({id, std::move(onClick)});
  // The index is a position in this menu, so submenus added earlier count too.
  return GetMenuItemCount(menu_) - 1;
}

PopupMenu& PopupMenu::AddSubmenu(const std::wstring& text) {
  auto submenu = std::make_unique<PopupMenu>();
  DestroyMenu(submenu->menu_);
  submenu->menu_ = CreatePopupMenu();
  // Sharing the counter keeps ids unique across the tree: a top item 1, a submenu item 2, then a
  // top item 3. It also marks this menu as one that does not destroy its handle.
  submenu->nextId_ = nextId_;
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu->menu_), text.c_str());
  submenus_.push_back(std::move(submenu));
  return *submenus_.back();
}

void PopupMenu::SetChecked(int index, bool checked) {
  CheckMenuItem(menu_, static_cast<UINT>(index), MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void PopupMenu::SetEnabled(int index, bool enabled) {
  EnableMenuItem(menu_, static_cast<UINT>(index), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

const PopupMenu::Item* PopupMenu::Find(UINT id) const {
  for (const Item& item : items_)
    if (item.id == id) return &item;
  for (const auto& submenu : submenus_)
    if (const Item* item = submenu->Find(id)) return item;
  return nullptr;
}

void PopupMenu::Show(HWND owner, POINT screen, bool rightToLeft) {
  UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | (rightToLeft ? TPM_RIGHTALIGN | TPM_LAYOUTRTL : TPM_LEFTALIGN);
  // The owner must be in front, or the menu does not close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  UINT chosen = static_cast<UINT>(TrackPopupMenu(menu_, flags, screen.x, screen.y, 0, owner, nullptr));
  // The empty message makes the owner process its queue after the menu closes, so the next menu
  // does not vanish at once.
  PostMessageW(owner, WM_NULL, 0, 0);
  // Ids start at 1, so 0 means that nothing was chosen.
  if (const Item* item = chosen ? Find(chosen) : nullptr)
    RunHandler({"menu item", owner, static_cast<int>(chosen)}, item->onClick);
}

void PopupMenu::ShowAtCursor(HWND owner, bool rightToLeft) {
  POINT at{};
  GetCursorPos(&at);
  Show(owner, at, rightToLeft);
}

}  // namespace tovimo::ui
