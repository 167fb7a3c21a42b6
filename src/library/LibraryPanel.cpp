#include "library/LibraryPanel.h"

#include <commctrl.h>

#include "library/LibraryTexts.h"
#include "ui/NativeChild.h"

namespace library {

bool LibraryPanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  int h = bounds.height;
  LibraryChooser.Create({p, {8, 8, 420, 28}, false, false, 300});
  LibraryTree = tovimo::ui::CreateNativeChild(p, WC_TREEVIEWW, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                                         {8, 44, 320, h - 52});
  colourLabel_.Create({p, {440, 8, 140, 26}, kPassageColourText});
  PassageColour.Create({p, {584, 8, 40, 26}, 12582912});
  LibraryPage.Create({p, {340, 44, bounds.width - 348, h - 52}, true, false, true, true});
  return true;
}

}  // namespace library
