#include "hadith/search/HadithSearchPanel.h"

#include <commctrl.h>

#include "ui/NativeChild.h"

namespace hadith {

bool HadithSearchPanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HadithResults = tovimo::ui::CreateNativeChild(form_.hwnd(), WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS,
                                           {8, 8, bounds.width - 16, bounds.height - 16});
  return true;
}

}  // namespace hadith
