#pragma once
// BibleVerseList: the verse list, a report view that asks its rows for their cells as it draws them, so a
// search that matches the whole Bible lists its verses at once.
#include <vector>

#include "bible/BibleRows.h"
#include "ui/OwnerDataListView.h"

namespace bible {

class VerseList : public tovimo::ui::OwnerDataListView {
 public:
  // Replaces every row; no row is selected afterwards.
  void SetRows(std::vector<VerseRow> rows);
  void Clear() { SetRows({}); }

 private:
  std::wstring_view CellText(size_t row, int column) const override;

  std::vector<VerseRow> rows_;
};

}  // namespace bible
