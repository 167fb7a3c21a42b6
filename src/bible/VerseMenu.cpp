/*
 * Builds a pop-up menu afresh for each showing, from captions and a removal switch set beforehand,
 * and passes the user's choice to the callbacks. The items call the same Choose methods that other
 * code may call, so the range and enabled checks hold either way.
 */
#include "bible/VerseMenu.h"

#include "bible/BibleTexts.h"
#include "ui/Handler.h"
#include "ui/PopupMenu.h"

namespace bible {

void VerseMenu::Load() {
  if (Loaded()) return;
  MakeControls();
  window_->form.Create({.caption = kVerseMenuCaption,
                        .bounds = {0, 0, 1, 1},
                        .rightToLeft = true,
                        .visible = false,
                        .style = WS_POPUP,
                        .exStyle = WS_EX_TOOLWINDOW});
  // Runs after the form is created, so the handler can use hwnd().
  tovimo::ui::RunHandler({"verse menu load"}, onLoad);
}

void VerseMenu::SetCollectionCaptions(const std::vector<std::wstring>& names) {
  captions_ = names;
  // Two names are padded to 30 items; 35 names stay 35.
  if (captions_.size() < kDesignedCollectionItems) captions_.resize(kDesignedCollectionItems);
}

std::wstring VerseMenu::CollectionCaption(int index) const {
  return index >= 0 && index < CollectionItemCount() ? captions_[static_cast<size_t>(index)] : std::wstring();
}

void VerseMenu::ChooseCollectionItem(int index) {
  if (index >= 0 && index < CollectionItemCount())
    tovimo::ui::RunHandler({"verse menu collection", nullptr, index}, onAddToCollection, index);
}

void VerseMenu::ChooseRemove() {
  if (removeEnabled_) tovimo::ui::RunHandler({"verse menu removal"}, onRemoveVerse);
}

void VerseMenu::Popup() {
  Load();
  tovimo::ui::PopupMenu menu;
  const int removeItem = menu.AddItem(kRemoveVerseCaption, [this] { ChooseRemove(); });
  menu.SetEnabled(removeItem, removeEnabled_);
  tovimo::ui::PopupMenu& collectionsMenu = menu.AddSubmenu(kAddToCollectionsCaption);
  // Skipped captions do not shift the numbering: with item 1 empty, the second item shown still
  // reports index 2.
  for (int i = 0; i < CollectionItemCount(); ++i)
    if (!captions_[static_cast<size_t>(i)].empty())
      collectionsMenu.AddItem(captions_[static_cast<size_t>(i)], [this, i] { ChooseCollectionItem(i); });
  menu.ShowAtCursor(window_->form.hwnd(), true);
}

}  // namespace bible
