// The collection chooser: every choice empties the view and rebuilds the tree for the chosen entry.
#include "db/ReadAside.h"
#include "hadith/collections/HadithCollectionsPanel.h"

namespace hadith {

void HadithCollectionsPanel::ShowGradedNavigation(bool visible) {
  for (tovimo::ui::Control* control : std::initializer_list<tovimo::ui::Control*>{
           &NextRecordButton, &LastRecordButton, &FirstRecordButton, &PreviousRecordButton, &HadithRecordNumber})
    control->SetVisible(visible);
}

void HadithCollectionsPanel::EmptyView() {
  HadithText.SetText(L"");
  HadithRecordNumber.SetText(L"");
  CommentarySource.SetText(L"");
  ++commentaryFills_;
  CommentaryView.SetText(L"");
  for (tovimo::ui::Label* label : {&HadithNumber, &HadithChapter, &HadithKitab, &HadithCommentaryTitle, &HadithSource,
                                   &HadithGrade, &HadithGrader, &HadithCollectionTitle})
    label->SetText(L"");
}

void HadithCollectionsPanel::ChooseHadithCollection() {
  ShowGradedNavigation(false);
  EmptyView();
  HadithTree.Clear();
  HadithTree.SetImageList(context_.treeImages);
  const int entry = HadithCollectionChooser.SelectedIndex() + 1;
  if (entry < 1 || entry > 10) return;
  const bool graded = entry == 1;
  ShowGradedNavigation(graded);
  HadithCollectionTitle.SetVisible(graded);
  HadithChapterCaption.SetVisible(!graded);
  const auto fill = ++treeFills_;
  const auto nodes = db::ReadAside(context_.connection, [entry](db::Connection& own) {
    db::Recordset recordset;
    return HadithTreeOfEntry(entry, recordset, own);
  });
  // Another choice made while the tables were read has the last word.
  if (fill != treeFills_) return;
  AddTreeNodes(nodes, 0);
  ExpandTreeRoot();
}

}  // namespace hadith
