// Paging through the graded collection that a tree click opened: each move empties the grade, moves the
// recordset and shows its row again.
#include "hadith/collections/HadithCollections.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/collections/HadithView.h"
#include "hadith/collections/RecordPosition.h"

namespace hadith {

// Drives the cursor of the graded recordset held in the context. Each paging method hands its move
// to MoveGradedRecord as a lambda, and ShowGradedRecord then reads whatever row the cursor has
// reached. That row is read by the collection whose title stands in HadithCollectionTitle, so the
// label and the open recordset must belong to the same collection.
template <class Move>
void HadithCollectionsPanel::MoveGradedRecord(Move&& move) {
  HadithGrade.SetText(L"");
  move(context_.gradedRecordset);
  ShowGradedRecord();
}

void HadithCollectionsPanel::NextHadithRecord() {
  MoveGradedRecord([](db::Recordset& rs) {
    rs.MoveNext();
    // Stepping past the last row lands on no row, so the cursor goes back to the last one and the
    // same hadith is shown again.
    if (rs.Eof()) rs.MoveLast();
  });
}

void HadithCollectionsPanel::PreviousHadithRecord() {
  MoveGradedRecord([](db::Recordset& rs) {
    rs.MovePrevious();
    if (rs.Bof()) rs.MoveFirst();
  });
}

void HadithCollectionsPanel::FirstHadithRecord() {
  MoveGradedRecord([](db::Recordset& rs) { rs.MoveFirst(); });
}

void HadithCollectionsPanel::LastHadithRecord() {
  MoveGradedRecord([](db::Recordset& rs) { rs.MoveLast(); });
}

void HadithCollectionsPanel::GoToHadithRecord() {
  // Read before the move, because showing a row empties the number box.
  const auto row = RowAtPosition(TypedPosition(HadithRecordNumber.Text()), context_.gradedRecordset.RecordCount());
  MoveGradedRecord([&](db::Recordset& rs) {
    // Move counts from the current row, hence MoveFirst beforehand; without a valid row the cursor
    // stays put and its row is shown again.
    if (row && rs.MoveFirst()) rs.Move(*row);
  });
}

void HadithCollectionsPanel::ShowGradedRecord() {
  if (context_.showingAnotherHadith) context_.showingAnotherHadith();
  ClearHadithDetails();
  HadithText.SetSelStart(0);
  if (const GradedCollection* graded = GradedCollectionTitled(HadithCollectionTitle.Text())) {
    auto row = ReadGradedRow(*graded, context_.gradedRecordset);
    if (!row) return;
    HadithRecordNumber.SetText(row->number);
    HadithText.SetText(row->text);
    HadithSource.SetText(row->source);
    HadithGrade.SetText(row->grade);
    HadithGrader.SetText(row->grader);
    HadithNumber.SetText(row->number);
  }
  ColorHonorific();
}

}  // namespace hadith
