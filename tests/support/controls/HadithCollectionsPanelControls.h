#pragma once
// The hadith view's controls as the tests reach them; the view keeps them from every other part but the hadith
// search, which shows its hits in them.
#include "hadith/collections/HadithCollectionsPanel.h"

namespace support {

class HadithCollectionsPanelControls {
 public:
  explicit HadithCollectionsPanelControls(hadith::HadithCollectionsPanel& p)
      : HadithCollectionChooser(p.HadithCollectionChooser), HadithTree(p.HadithTree), HadithText(p.HadithText),
        CommentarySource(p.CommentarySource), CommentaryView(p.CommentaryView), HadithGrade(p.HadithGrade),
        HadithGrader(p.HadithGrader), HadithNumber(p.HadithNumber), HadithSource(p.HadithSource),
        HadithChapter(p.HadithChapter), HadithKitab(p.HadithKitab), HadithCommentaryTitle(p.HadithCommentaryTitle),
        HadithCollectionTitle(p.HadithCollectionTitle), HadithChapterCaption(p.HadithChapterCaption),
        HideCommentaryDiacritics(p.HideCommentaryDiacritics), NextRecordButton(p.NextRecordButton),
        LastRecordButton(p.LastRecordButton), FirstRecordButton(p.FirstRecordButton),
        GoToRecordButton(p.GoToRecordButton), PreviousRecordButton(p.PreviousRecordButton),
        HadithRecordNumber(p.HadithRecordNumber), toolTips(p.toolTips_) {}

  tovimo::ui::ComboBox& HadithCollectionChooser;
  tovimo::ui::TreeView& HadithTree;
  tovimo::ui::RichTextBox &HadithText, &CommentarySource, &CommentaryView;
  tovimo::ui::Label &HadithGrade, &HadithGrader, &HadithNumber, &HadithSource, &HadithChapter, &HadithKitab,
      &HadithCommentaryTitle, &HadithCollectionTitle, &HadithChapterCaption;
  tovimo::ui::CheckBox& HideCommentaryDiacritics;
  tovimo::ui::Button &NextRecordButton, &LastRecordButton, &FirstRecordButton, &GoToRecordButton,
      &PreviousRecordButton;
  tovimo::ui::TextBox& HadithRecordNumber;
  const HWND& toolTips;  // the tips of HadithGrade and HadithNumber
};

}  // namespace support
