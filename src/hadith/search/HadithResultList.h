#pragma once
// HadithResults: the result list, a report view that asks its rows for their cells as it draws them, so tens of
// thousands of hits fill at once.
#include <windows.h>
#include <commctrl.h>

#include "hadith/search/HadithResultRow.h"
#include "ui/ListView.h"

namespace hadith {

class HadithResultList : public tovimo::ui::ListView {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);

  // Replaces every row; no row is selected afterwards.
  void SetRows(HadithResultRows rows);
  void Clear() { SetRows({}); }
  const HadithResultRows& Rows() const { return rows_; }
  // The selected row, or none.
  const HadithResultRow* SelectedRow() const;

  bool OnNotify(NMHDR* header, LRESULT* result) override;

 private:
  HadithResultRows rows_;
};

}  // namespace hadith
