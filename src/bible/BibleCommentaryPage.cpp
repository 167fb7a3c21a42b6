// The commentary view of the Bible page: showing the commentary recordset's current entry and the Enter key of
// the entry-number box.
#include "bible/BibleData.h"
#include "bible/BiblePanel.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "library/GoToNumber.h"

namespace bible {

// A recordset standing before its first row or past its last shows nothing new; the page keeps the entry shown.
void BiblePanel::ShowBibleCommentary() {
  // The context is null until Connect has run.
  if (!context_) return;
  db::Recordset& entries = context_->commentaryRecordset;
  if (entries.Bof() || entries.Eof()) return;
  CommentaryEntryNumber.SetText(FieldText(entries, L"id"));
  bridge::SetTxt(BibleCommentaryView, FieldText(entries, L"tafsir"));
  const std::wstring chapter = FieldText(entries, L"ChapterNum");
  // The chooser is written only when its text differs, so an unchanged one is left alone.
  if (BibleChapterChooser.Text() != chapter) SetWindowTextW(BibleChapterChooser.hwnd(), chapter.c_str());
  commentaryChapter_ = chapter;
  // The lookup runs on the general recordset, which it closes and reopens, so the commentary
  // recordset keeps its place. When no book has this number, the current book, commentaryBook_ and
  // the book chooser keep their earlier values, though the chapter has already changed.
  if (auto book = BibleData(context_->connection, context_->recordset).BookByNumber(FieldText(entries, L"booknum"))) {
    SetCurrentBibleBook(*book);
    commentaryBook_ = book->arabicName;
    if (BibleBookChooser.Text() != book->arabicName) SetWindowTextW(BibleBookChooser.hwnd(), book->arabicName.c_str());
  }
}

// Enter takes the same route as the go-to button, whose paging number is also 8. Other keys return
// false.
bool BiblePanel::CommentaryEntryKey(UINT key) {
  if (key != VK_RETURN) return false;
  if (context_ && context_->pagingButtonClick) context_->pagingButtonClick(8);
  return true;
}

// Stepping past the end returns to the last entry, which is shown again; otherwise the recordset
// would stay at Eof and ShowBibleCommentary would show nothing.
void BiblePanel::NextBibleCommentary() {
  if (!context_) return;
  db::Recordset& entries = context_->commentaryRecordset;
  entries.MoveNext();
  if (entries.Eof()) entries.MoveLast();
  ShowBibleCommentary();
}

// Mirrors NextBibleCommentary at the other end: before the first row it goes back to the first.
void BiblePanel::PreviousBibleCommentary() {
  if (!context_) return;
  db::Recordset& entries = context_->commentaryRecordset;
  entries.MovePrevious();
  if (entries.Bof()) entries.MoveFirst();
  ShowBibleCommentary();
}

void BiblePanel::FirstBibleCommentary() {
  if (!context_) return;
  context_->commentaryRecordset.MoveFirst();
  ShowBibleCommentary();
}

void BiblePanel::LastBibleCommentary() {
  if (!context_) return;
  context_->commentaryRecordset.MoveLast();
  ShowBibleCommentary();
}

void BiblePanel::GoToBibleCommentary() {
  if (!context_) return;
  db::Recordset& entries = context_->commentaryRecordset;
  // The row is an offset from the first entry, so the recordset goes there before it moves: offset
  // 4 lands on the fifth entry. Without a usable row the position stays, and showing the current
  // entry puts its id back over the typed text.
  if (const auto row = library::GoToRow(CommentaryEntryNumber.Text(), 0, entries.RecordCount()))
    if (entries.MoveFirst()) entries.Move(*row);
  ShowBibleCommentary();
}

void BiblePanel::FindInBibleCommentary() {
  bridge::ColorWords(BibleCommentaryView, CommentaryFindWord.Text(), RGB(255, 0, 0));
}

void BiblePanel::ChooseFirstTranslation() { BibleTranslations.SetSelectedIndex(0); }

}  // namespace bible
