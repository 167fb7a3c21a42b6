#pragma once
// A report view that holds no rows itself: it asks for a cell's text as it draws it, so tens of thousands of rows
// are listed and emptied at once.
#include <windows.h>

#include <cstddef>
#include <string_view>

#include "ui/ListView.h"

namespace tovimo::ui {

class OwnerDataListView : public ListView {
 public:
  bool Create(HWND parent, const Rect& bounds);
  bool OnNotify(NMHDR* header, LRESULT* result) override;

 protected:
  // Shows count rows, none selected.
  void ShowRowCount(size_t count);
  // A cell's text; empty for a row or a column the rows lack.
  virtual std::wstring_view CellText(size_t row, int column) const = 0;
};

}  // namespace tovimo::ui
