/*
 * Holds the verse rows and hands out one cell at a time as the view asks.
 */
#include "bible/VerseList.h"

namespace bible {

void VerseList::SetRows(std::vector<VerseRow> rows) {
  rows_ = std::move(rows);
  // Comes after the move, so it counts the new rows.
  ShowRowCount(rows_.size());
}

std::wstring_view VerseList::CellText(size_t row, int column) const {
  if (row >= rows_.size() || column < 0 || column >= 4) return {};
  const VerseRow& r = rows_[row];
  const std::wstring* cells[] = {&r.book, &r.chapter, &r.verse, &r.text};
  return *cells[column];
}

}  // namespace bible
