#include "hadith/search/HadithResultList.h"

#include <algorithm>

namespace hadith {

bool HadithResultList::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  return ListView::Create({.parent = parent, .bounds = bounds, .style = LVS_OWNERDATA});
}

void HadithResultList::SetRows(HadithResultRows rows) {
  SetSelectedIndex(-1);
  rows_ = std::move(rows);
  if (hwnd()) {
    SendMessageW(hwnd(), LVM_SETITEMCOUNT, rows_.size(), 0);
    InvalidateRect(hwnd(), nullptr, TRUE);
  }
}

const HadithResultRow* HadithResultList::SelectedRow() const {
  const int selected = SelectedIndex();
  return selected >= 0 && static_cast<size_t>(selected) < rows_.size() ? &rows_[selected] : nullptr;
}

bool HadithResultList::OnNotify(NMHDR* header, LRESULT* result) {
  if (header->code != LVN_GETDISPINFOW) return ListView::OnNotify(header, result);
  LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
  if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || static_cast<size_t>(item.iItem) >= rows_.size() ||
      !item.pszText || item.cchTextMax <= 0)
    return true;
  const HadithResultRow& row = rows_[item.iItem];
  const std::wstring* cells[] = {&row.text, &row.book, &row.grade, &row.number, &row.grader, &row.narrator};
  const std::wstring empty;
  const std::wstring& cell = item.iSubItem >= 0 && item.iSubItem < 6 ? *cells[item.iSubItem] : empty;
  const size_t length = std::min(cell.size(), static_cast<size_t>(item.cchTextMax - 1));
  std::copy_n(cell.data(), length, item.pszText);
  item.pszText[length] = L'\0';
  return true;
}

}  // namespace hadith
