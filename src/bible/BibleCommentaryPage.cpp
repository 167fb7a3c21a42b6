// The commentary view of the Bible page: showing the commentary recordset's current entry and the Enter key of
// the entry-number box.
#include "bible/BibleData.h"
#include "bible/BiblePanel.h"
#include "bridge/richtext/RichTextRoutines.h"

namespace bible {

// A recordset standing before its first row or past its last shows nothing new; the page keeps the entry shown.
void BiblePanel::ShowBibleCommentary() {
  if (!context_) return;
  db::Recordset& entries = context_->commentaryRecordset;
  if (entries.Bof() || entries.Eof()) return;
  CommentaryEntryNumber.SetText(FieldText(entries, L"id"));
  bridge::SetTxt(BibleCommentaryView, FieldText(entries, L"tafsir"));
  const std::wstring chapter = FieldText(entries, L"ChapterNum");
  if (BibleChapterChooser.Text() != chapter) SetWindowTextW(BibleChapterChooser.hwnd(), chapter.c_str());
  context_->CurrentBibleBookNum = FieldText(entries, L"booknum");
  if (auto book = BibleData(context_->connection, context_->sharedRecordset).BookByNumber(context_->CurrentBibleBookNum))
    SetWindowTextW(BibleBookChooser.hwnd(), book->arabicName.c_str());
}

bool BiblePanel::CommentaryEntryKey(UINT key) {
  if (key != VK_RETURN) return false;
  if (context_ && context_->xpButton52) context_->xpButton52(8);
  return true;
}

void BiblePanel::ChooseFirstTranslation() { BibleTranslations.SetSelectedIndex(0); }

}  // namespace bible
