// BibleSwitchClick, run by the page's boxes with their index in the main window's Check1 array: the three view modes.
#include "bible/BiblePanel.h"

namespace bible {

void BiblePanel::BibleSwitchClick(int index) {
  switch (index) {
    case 7: ToggleBibleMode(BibleMode::Commentary); break;
    case 8: ToggleBibleMode(BibleMode::Collections); break;
    case 9: ToggleBibleMode(BibleMode::Search); break;
    default: break;  // 14 and 16 stand on other pages, whose features handle their clicks
  }
}

// A box that another mode's switch unchecks runs nothing of its own: the switch has already run its "off" steps.
void BiblePanel::ToggleBibleMode(BibleMode mode) {
  if (applyingModes_) return;
  ModeBoxes boxes{BibleCommentaryMode.Checked(), BibleCollectionsMode.Checked(), BibleSearchMode.Checked()};
  const auto steps = ClickModeBox(boxes, mode);
  applyingModes_ = true;
  BibleCommentaryMode.SetChecked(boxes.commentary);
  BibleCollectionsMode.SetChecked(boxes.collections);
  BibleSearchMode.SetChecked(boxes.search);
  applyingModes_ = false;
  for (ModeStep step : steps) {
    const StepEffects effects = ApplyModeStep(modeControls_, step);
    if (effects.emptiesVerseList) {
      BibleVerseList.Clear();
      listedMemberRows_.clear();
    }
    if (effects.emptiesVerseOut) BibleVerseOut.SetText(L"");
    ApplyModeControls();
  }
}

void BiblePanel::ApplyModeControls() {
  const PageControls& c = modeControls_;
  BibleBookList.SetVisible(c.bookListShown);
  BibleBookList.SetEnabled(c.bookListEnabled);
  BibleVerseList.SetVisible(c.verseListShown);
  BibleBookChooser.SetEnabled(c.bookChooserEnabled);
  BibleChapterChooser.SetEnabled(c.chapterChooserEnabled);
  BibleFromVerse.SetEnabled(c.verseChoosersEnabled);
  BibleToVerse.SetEnabled(c.verseChoosersEnabled);
  BibleCollectionChooser.SetEnabled(c.collectionChooserEnabled);
  for (tovimo::ui::Control* commentary :
       std::initializer_list<tovimo::ui::Control*>{&BibleCommentaryView, &CommentaryEntryNumber, &CommentaryFindWord,
                                                   &PreviousCommentaryButton, &NextCommentaryButton,
                                                   &FindCommentaryButton, &LastCommentaryButton,
                                                   &FirstCommentaryButton})
    commentary->SetVisible(c.commentaryShown);
  BibleSearchText.SetEnabled(c.searchTextEnabled);
  BibleButtons[4].SetEnabled(c.searchButtonEnabled);
  for (int i : {9, 10, 11}) BibleButtons[i].SetEnabled(c.collectionButtonsEnabled);
  verseMenu.SetRemoveEnabled(c.removeVerseItemEnabled);
}

}  // namespace bible
