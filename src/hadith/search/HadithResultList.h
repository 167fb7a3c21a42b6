#pragma once
// HadithResults: the result list, a report view that asks its rows for their cells as it draws them, so tens of
// thousands of hits fill at once.
#include "hadith/search/HadithResultRow.h"
#include "ui/OwnerDataListView.h"

namespace hadith {

class HadithResultList : public tovimo::ui::OwnerDataListView {
 public:
  // Replaces every row; no row is selected afterwards.
  void SetRows(HadithResultRows rows);
  void Clear() { SetRows({}); }
  const HadithResultRows& Rows() const { return rows_; }
  // The selected row, or none.
  const HadithResultRow* SelectedRow() const;

 private:
  std::wstring_view CellText(size_t row, int column) const override;

  HadithResultRows rows_;
};

}  // namespace hadith
