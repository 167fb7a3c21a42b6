/*
 * Turns a click on one of three mode boxes into an ordered list of steps, and each step into new
 * control states. It works on plain values and touches no window: ClickModeBox corrects the boxes,
 * and the caller passes the returned steps one at a time to ApplyModeStep with the same
 * PageControls. A step sets only some of the fields, so the result depends on running the steps in
 * the order given.
 */
#include "bible/BibleModes.h"

namespace bible {

namespace {

// A box that is already off adds no step, so its "off" changes do not run needlessly.
void Uncheck(bool& box, ModeStep off, std::vector<ModeStep>& steps) {
  if (!box) return;
  box = false;
  steps.push_back(off);
}

}  // namespace

// With commentary on, a click on search arrives with both boxes set; commentary is unchecked and
// the steps are CommentaryOff, SearchOn. The box's own step comes last because the "off" steps
// enable choosers that SearchOn and CollectionsOn must leave disabled. Unchecking the active box
// gives just its own "off" step.
std::vector<ModeStep> ClickModeBox(ModeBoxes& boxes, BibleMode box) {
  std::vector<ModeStep> steps;
  switch (box) {
    case BibleMode::Commentary:
      Uncheck(boxes.collections, ModeStep::CollectionsOff, steps);
      Uncheck(boxes.search, ModeStep::SearchOff, steps);
      steps.push_back(boxes.commentary ? ModeStep::CommentaryOn : ModeStep::CommentaryOff);
      break;
    case BibleMode::Collections:
      Uncheck(boxes.search, ModeStep::SearchOff, steps);
      Uncheck(boxes.commentary, ModeStep::CommentaryOff, steps);
      steps.push_back(boxes.collections ? ModeStep::CollectionsOn : ModeStep::CollectionsOff);
      break;
    case BibleMode::Search:
      Uncheck(boxes.collections, ModeStep::CollectionsOff, steps);
      Uncheck(boxes.commentary, ModeStep::CommentaryOff, steps);
      steps.push_back(boxes.search ? ModeStep::SearchOn : ModeStep::SearchOff);
      break;
  }
  return steps;
}

// The effects are only reported; emptying the list or the outgoing text is left to the caller.
StepEffects ApplyModeStep(PageControls& c, ModeStep step) {
  StepEffects effects;
  switch (step) {
    case ModeStep::CommentaryOn:
      c.commentaryShown = true;
      c.bookListShown = false;
      c.verseListShown = false;
      c.verseChoosersEnabled = false;
      c.collectionChooserEnabled = false;
      effects.emptiesVerseOut = true;
      break;
    case ModeStep::CommentaryOff:
      c.commentaryShown = false;
      c.bookListShown = true;
      c.verseListShown = true;
      c.verseChoosersEnabled = true;
      break;
    case ModeStep::CollectionsOn:
      effects.emptiesVerseList = true;
      c.removeVerseItemEnabled = true;
      c.collectionChooserEnabled = true;
      c.bookChooserEnabled = c.chapterChooserEnabled = c.verseChoosersEnabled = false;
      c.bookListEnabled = false;
      // The search button is not touched here; SearchOff, run earlier when search was on, has
      // disabled it.
      c.searchTextEnabled = false;
      c.collectionButtonsEnabled = true;
      break;
    case ModeStep::CollectionsOff:
      effects.emptiesVerseList = true;
      c.removeVerseItemEnabled = false;
      c.collectionChooserEnabled = false;
      c.collectionButtonsEnabled = false;
      c.bookListEnabled = true;
      c.bookChooserEnabled = c.chapterChooserEnabled = c.verseChoosersEnabled = true;
      break;
    case ModeStep::SearchOn:
      c.collectionChooserEnabled = false;
      c.bookChooserEnabled = c.chapterChooserEnabled = c.verseChoosersEnabled = false;
      c.bookListEnabled = false;
      c.searchTextEnabled = c.searchButtonEnabled = true;
      c.collectionButtonsEnabled = false;
      break;
    case ModeStep::SearchOff:
      c.collectionChooserEnabled = false;
      c.bookListEnabled = true;
      c.bookChooserEnabled = c.chapterChooserEnabled = c.verseChoosersEnabled = true;
      c.searchTextEnabled = c.searchButtonEnabled = false;
      c.collectionButtonsEnabled = false;
      break;
  }
  return effects;
}

}  // namespace bible
