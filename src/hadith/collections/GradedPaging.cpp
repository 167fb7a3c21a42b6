// Paging through the graded collection that a tree click opened: each move empties the grade, moves the
// recordset and shows its row again.
#include "bridge/richtext/RichTextRoutines.h"
#include "hadith/HadithTexts.h"
#include "hadith/collections/HadithCollections.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/collections/HadithView.h"
#include "hadith/collections/RecordPosition.h"

namespace hadith {

template <class Move>
void HadithCollectionsPanel::MoveGradedRecord(Move&& move) {
  HadithGrade.SetText(L"");
  move(context_.gradedRecordset);
  ShowGradedRecord();
}

void HadithCollectionsPanel::NextHadithRecord() {
  MoveGradedRecord([](db::Recordset& rs) {
    rs.MoveNext();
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
  const auto row = RowAtPosition(TypedPosition(HadithRecordNumber.Text()), context_.gradedRecordset.RecordCount());
  MoveGradedRecord([&](db::Recordset& rs) {
    if (row && rs.MoveFirst()) rs.Move(*row);
  });
}

void HadithCollectionsPanel::ShowGradedRecord() {
  if (context_.showingAnotherHadith) context_.showingAnotherHadith();
  HadithRecordNumber.SetText(L"");
  CommentarySource.SetText(L"");
  ++commentaryFills_;
  CommentaryView.SetText(L"");
  for (tovimo::ui::Label* label : {&HadithNumber, &HadithChapter, &HadithKitab, &HadithCommentaryTitle, &HadithSource,
                                   &HadithGrade, &HadithGrader})
    label->SetText(L"");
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
  bridge::ColorWords(HadithText, kHonorific, RGB(255, 0, 0));
  HadithText.SetSelStart(0);
}

}  // namespace hadith
