/*
 * Drives a report-style list view through its window messages and turns its notifications into
 * handler calls. Rows are built in two steps, the first cell with the row and the others as
 * subitems. A selection can change from code or by the user: changes from code are made inside a
 * WriteScope, which keeps OnNotify quiet, and SetSelectedIndex then runs the handler itself, so
 * one change is told once.
 */
#include "ui/ListView.h"

#include <commctrl.h>

#include "ui/Handler.h"
#include "ui/ImageList.h"

namespace tovimo::ui {

bool ListView::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | args.style;
  if (!CreateWindowFor({WC_LISTVIEWW, style, WS_EX_CLIENTEDGE, args.parent, args.bounds, std::wstring()}))
    return false;
  DWORD extended = LVS_EX_FULLROWSELECT | (args.gridLines ? LVS_EX_GRIDLINES : 0);
  // The first value is a mask of the bits to change, so the control's other extended styles stay
  // as they are.
  SendMessageW(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  return true;
}

int ListView::AddColumn(const std::wstring& header, int width, Align align) {
  if (!hwnd_) return -1;
  // The column structure wants a writable pointer, hence the copy of the const text.
  std::wstring text = header;
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.fmt = align == Align::Right ? LVCFMT_RIGHT : align == Align::Center ? LVCFMT_CENTER : LVCFMT_LEFT;
  column.cx = width;
  column.pszText = text.data();
  // Inserting at the current column count puts the new column last.
  return static_cast<int>(SendMessageW(hwnd_, LVM_INSERTCOLUMNW, ColumnCount(), reinterpret_cast<LPARAM>(&column)));
}

int ListView::ColumnCount() const {
  HWND header = hwnd_ ? reinterpret_cast<HWND>(SendMessageW(hwnd_, LVM_GETHEADER, 0, 0)) : nullptr;
  return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int ListView::AddRow(const std::vector<std::wstring>& cells, int image) {
  if (!hwnd_) return -1;
  std::wstring first = cells.empty() ? std::wstring() : cells[0];
  LVITEMW item{};
  item.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0);
  item.iItem = RowCount();
  item.pszText = first.data();
  item.iImage = image;
  int row = static_cast<int>(SendMessageW(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // The index the control returned is used, not the one asked for, since a sorting style may place
  // the row elsewhere. A failed insert gives -1 and skips the cells.
  for (size_t column = 1; row >= 0 && column < cells.size(); ++column)
    SetCell(row, static_cast<int>(column), cells[column]);
  return row;
}

void ListView::Clear() {
  if (!hwnd_) return;
  // Notifications sent while the rows go count as writes, so OnNotify does not run
  // onSelectionChanged for them.
  WriteScope quiet(*this);
  SendMessageW(hwnd_, LVM_DELETEALLITEMS, 0, 0);
}

int ListView::RowCount() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, LVM_GETITEMCOUNT, 0, 0)) : 0; }

std::wstring ListView::Cell(int row, int column) const {
  if (!hwnd_) return {};
  // The returned length leaves out the closing null. With 260 places, 258 characters are accepted,
  // while 259 might be a cut text, so the buffer doubles to 520 and the cell is read again.
  std::wstring text(260, L'\0');
  for (;;) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    auto copied = static_cast<size_t>(SendMessageW(hwnd_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    // A text that filled the buffer may have been cut: try again with more room.
    if (copied + 1 < text.size()) {
      text.resize(copied);
      return text;
    }
    text.resize(text.size() * 2);
  }
}

void ListView::SetCell(int row, int column, const std::wstring& text) {
  if (!hwnd_) return;
  std::wstring copy = text;
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = copy.data();
  SendMessageW(hwnd_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

void ListView::EnsureVisible(int row) {
  if (hwnd_) SendMessageW(hwnd_, LVM_ENSUREVISIBLE, row, FALSE);
}

void ListView::SetImageList(const ImageList& images) {
  if (hwnd_) SendMessageW(hwnd_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images.handle()));
}

int ListView::SelectedIndex() const {
  // The search starts before the first row and gives -1 when no row is selected.
  return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) : -1;
}

void ListView::SetSelectedIndex(int index) {
  if (!hwnd_ || index < -1 || index >= RowCount() || index == SelectedIndex()) return;
  {
    WriteScope quiet(*this);
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    // Row -1 means every row: the old selection and focus are cleared first, which is also all
    // that index -1 asks for.
    SendMessageW(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (index >= 0) {
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(hwnd_, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&state));
      EnsureVisible(index);
    }
  }
  // Runs after the write scope has closed, so selection changes during the handler are not taken
  // for part of this write.
  if (index >= 0) RunHandler({"list view selection", hwnd_}, onSelectionChanged);
}

bool ListView::OnNotify(NMHDR* header, LRESULT*) {
  switch (header->code) {
    case LVN_ITEMCHANGED: {
      auto* change = reinterpret_cast<NMLISTVIEW*>(header);
      // Moving from row 2 to row 5 reports both rows; the test passes for row 5 alone, which went
      // from unselected to selected. Focus changes and new texts do not pass.
      bool selected = (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
                      !(change->uOldState & LVIS_SELECTED);
      if (selected && !Writing()) RunHandler({"list view selection", hwnd_}, onSelectionChanged);
      return true;
    }
    case NM_DBLCLK:
      RunHandler({"list view double click", hwnd_}, onDoubleClick);
      return true;
    case NM_CLICK:
      RunHandler({"list view click", hwnd_}, onClick);
      return true;
    case NM_RCLICK:
      RunHandler({"list view right click", hwnd_}, onRightClick);
      return true;
    default:
      return false;
  }
}

}  // namespace tovimo::ui
