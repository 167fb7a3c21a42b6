// A click on a node of the hadith tree: a hadith of the chosen source collection, or a graded collection opened
// on its first row, shown in the hadith view with the honorific red and the commentary coloured.
#include "bridge/richtext/RichTextRoutines.h"
#include "hadith/HadithTexts.h"
#include "hadith/collections/HadithCollections.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/collections/HadithView.h"

namespace hadith {

void HadithCollectionsPanel::ClearHadithDetails() {
  HadithRecordNumber.SetText(L"");
  CommentarySource.SetText(L"");
  ++commentaryFills_;
  CommentaryView.SetText(L"");
  for (tovimo::ui::Label* label : {&HadithNumber, &HadithChapter, &HadithKitab, &HadithCommentaryTitle, &HadithSource,
                                   &HadithGrade, &HadithGrader})
    label->SetText(L"");
}

void HadithCollectionsPanel::ColorHonorific() {
  bridge::ColorWords(HadithText, kHonorific, RGB(255, 0, 0));
  HadithText.SetSelStart(0);
}

void HadithCollectionsPanel::ShowHadithNode(const std::wstring& key) {
  if (context_.showingAnotherHadith) context_.showingAnotherHadith();
  HadithText.SetText(L"");
  HideCommentaryDiacritics.SetChecked(false);
  ClearHadithDetails();
  HadithCollectionTitle.SetText(HadithTree.Text(key));

  if (const SourceCollection* source = SourceCollectionTitled(HadithCollectionChooser.Text())) {
    // The first source collection puts the Qur'an page index and the Bible commentary back on their first rows.
    if (source == SourceCollectionOfEntry(2) && context_.resetPagingRecordsets) context_.resetPagingRecordsets();
    ShowSourceHadith(*source, key);
  }
  OpenGradedCollection();

  ColorHonorific();
  bridge::SetTxt(CommentarySource, CommentarySource.Text());
  ColorCommentaryMarks();
  CommentaryView.SetRtf(CommentarySource.Rtf());
}

void HadithCollectionsPanel::ShowSourceHadith(const SourceCollection& collection, const std::wstring& key) {
  HadithView view = ReadSourceHadith(collection, key, context_.recordset, context_.connection);
  if (view == HadithView{}) return;
  HadithText.SetText(view.text);
  HadithCommentaryTitle.SetText(view.commentaryTitle);
  HadithSource.SetText(view.source);
  HadithChapter.SetText(view.chapter);
  HadithGrade.SetText(view.grade);
  HadithGrader.SetText(view.grader);
  HadithNumber.SetText(view.number);
  HadithKitab.SetText(view.kitab);
  CommentarySource.SetText(view.commentary);
  ++commentaryFills_;
}

void HadithCollectionsPanel::OpenGradedCollection() {
  const GradedCollection* graded = GradedCollectionTitled(HadithCollectionTitle.Text());
  if (!graded) return;
  hadith::OpenGradedCollection(*graded, context_.gradedRecordset, context_.connection);
  HadithCommentaryTitle.SetText(L"");
  HadithSource.SetText(graded->title);
  HadithChapter.SetText(L"");
  HadithGrader.SetText(graded->graderText);
  auto row = ReadGradedRow(*graded, context_.gradedRecordset);
  if (!row) return;
  HadithText.SetText(row->text);
  HadithGrade.SetText(row->grade);
  HadithNumber.SetText(row->number);
  HadithRecordNumber.SetText(row->number);
}

}  // namespace hadith
