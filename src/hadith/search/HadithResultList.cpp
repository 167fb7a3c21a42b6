/*
 * Keeps the result rows and answers the list view's requests for cell text from them.
 */
#include "hadith/search/HadithResultList.h"

namespace hadith {

void HadithResultList::SetRows(HadithResultRows rows) {
  rows_ = std::move(rows);
  // Called after the rows are stored, so cells asked for from here on come from the new rows.
  ShowRowCount(rows_.size());
}

const HadithResultRow* HadithResultList::SelectedRow() const {
  const int selected = SelectedIndex();
  // The pointer leads into rows_ and is stale after the next SetRows or Clear.
  return selected >= 0 && static_cast<size_t>(selected) < rows_.size() ? &rows_[selected] : nullptr;
}

std::wstring_view HadithResultList::CellText(size_t row, int column) const {
  if (row >= rows_.size() || column < 0 || column >= 6) return {};
  const HadithResultRow& r = rows_[row];
  const std::wstring* cells[] = {&r.text, &r.book, &r.grade, &r.number, &r.grader, &r.narrator};
  return *cells[column];
}

}  // namespace hadith
