/*
 * Creates and drives a one-column list of nicks through list-view messages. SetNickRows replaces
 * all rows, while SelectNickRow and SelectedNick work on the row's index, so an index holds only
 * until the rows are set again.
 */
#include "NickListView.h"

#include <commctrl.h>

#include "StandInTexts.h"

namespace fakeclient {

HWND CreateNickListView(HWND parent, RECT area) {
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"",
                              WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                              area.left, area.top, area.right - area.left, area.bottom - area.top, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = area.right - area.left - 8;
  column.pszText = const_cast<wchar_t*>(kNickColumn);
  SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  return list;
}

void SetNickRows(HWND list, const std::vector<std::wstring>& rows) {
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    // Ascending indexes append each row after the last, which keeps the order of rows.
    item.iItem = static_cast<int>(i);
    item.pszText = const_cast<wchar_t*>(rows[i].c_str());
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
}

bool SelectNickRow(HWND list, int row) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // The list allows a single selection, so selecting this row also deselects the former one.
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  return SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item)) != 0;
}

std::wstring SelectedNick(HWND list) {
  // Searching from -1 includes row 0; the result is -1 when nothing is selected.
  const LRESULT row = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  if (row < 0) return {};
  std::wstring text(1024, L'\0');
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  // The message returns the number of characters copied, without the null. A nick beyond 1023
  // characters is cut.
  text.resize(SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
  return text;
}

}  // namespace fakeclient
