/*
 * Fills a virtual list view on demand: the control knows only a row count and requests each cell's
 * text through a notification, which CellText answers.
 */
#include "ui/OwnerDataListView.h"

#include <commctrl.h>

#include <algorithm>

namespace tovimo::ui {

bool OwnerDataListView::Create(HWND parent, const Rect& bounds) {
  return ListView::Create({.parent = parent, .bounds = bounds, .style = LVS_OWNERDATA});
}

void OwnerDataListView::ShowRowCount(size_t count) {
  // The selection is cleared first, so that it does not carry over to a row of the new data.
  SetSelectedIndex(-1);
  if (!hwnd()) return;
  SendMessageW(hwnd(), LVM_SETITEMCOUNT, count, 0);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

bool OwnerDataListView::OnNotify(NMHDR* header, LRESULT* result) {
  if (header->code != LVN_GETDISPINFOW) return ListView::OnNotify(header, result);
  LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
  if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || !item.pszText || item.cchTextMax <= 0) return true;
  const std::wstring_view cell = CellText(static_cast<size_t>(item.iItem), item.iSubItem);
  // One place is kept for the terminator: a buffer of 260 takes at most 259 characters, and longer
  // text is cut.
  const size_t length = std::min(cell.size(), static_cast<size_t>(item.cchTextMax - 1));
  std::copy_n(cell.data(), length, item.pszText);
  item.pszText[length] = L'\0';
  return true;
}

}  // namespace tovimo::ui
