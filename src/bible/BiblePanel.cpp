#include "bible/BiblePanel.h"

#include <commctrl.h>

#include "ui/NativeChild.h"

namespace bible {

bool BiblePanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  int h = bounds.height;
  BibleBookList = tovimo::ui::CreateNativeChild(p, WC_LISTVIEWW, LVS_LIST | LVS_SHOWSELALWAYS, {8, 8, 220, h - 16});
  BibleVerseList = tovimo::ui::CreateNativeChild(p, WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS,
                                            {236, 8, bounds.width - 244, h - 16});
  return true;
}

}  // namespace bible
