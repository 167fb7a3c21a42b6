#pragma once
// The Bible page's three view modes (commentary, collections, search) and what each switch does to the page's
// controls. At most one mode is on; checking one runs the "off" steps of the one that was on, then its own.
#include <vector>

namespace bible {

enum class BibleMode { Commentary, Collections, Search };

struct ModeBoxes {
  bool commentary = false, collections = false, search = false;
  bool operator==(const ModeBoxes&) const = default;
};

enum class ModeStep { CommentaryOn, CommentaryOff, CollectionsOn, CollectionsOff, SearchOn, SearchOff };

// The enabled and shown state of the page's controls that the modes switch, and the two things a step empties.
struct PageControls {
  bool bookListShown = true, bookListEnabled = true;
  bool verseListShown = true;
  bool bookChooserEnabled = true, chapterChooserEnabled = true;
  bool verseChoosersEnabled = true;  // BibleFromVerse and BibleToVerse
  bool collectionChooserEnabled = false;
  bool commentaryShown = false;  // the view, its five buttons and its two boxes
  bool searchTextEnabled = false, searchButtonEnabled = false;
  bool collectionButtonsEnabled = false;
  bool removeVerseItemEnabled = false;
  bool operator==(const PageControls&) const = default;
};

struct StepEffects {
  bool emptiesVerseList = false;
  bool emptiesVerseOut = false;
};

// A click on box, whose new state boxes already holds: unchecks the other boxes as the click does and returns
// the steps that run, in order.
std::vector<ModeStep> ClickModeBox(ModeBoxes& boxes, BibleMode box);

// Applies one step to the controls and says what else it empties.
StepEffects ApplyModeStep(PageControls& controls, ModeStep step);

}  // namespace bible
