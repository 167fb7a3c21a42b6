#include "hadith/collections/HadithCollectionsPanel.h"

#include <commctrl.h>

#include "ui/NativeChild.h"

namespace hadith {

bool HadithCollectionsPanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  int h = bounds.height, w = bounds.width;
  HadithCollectionChooser.Create({p, {8, 8, 300, 28}, false, false, 300});
  HadithTree = tovimo::ui::CreateNativeChild(p, WC_TREEVIEWW, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                                        {8, 44, 300, h - 52});
  HadithText.Create({p, {316, 8, w - 324, (h - 24) * 2 / 3}, true, false, true, true});
  CommentarySource.Create({p, {316, 16 + (h - 24) * 2 / 3, w - 324, (h - 24) / 3}, true, false, true, true});
  return true;
}

}  // namespace hadith
