/*
 * Checks the rules for switching a page between browsing and its three modes: commentary,
 * collections and search. ClickModeBox takes the boxes after the clicked one has flipped, settles
 * them so that at most one stays on, and returns the steps to take. ApplyModeStep then carries
 * each step into the page's controls and reports what the caller has to empty. No window or
 * database is needed, as boxes and controls are plain values.
 */
#include <gtest/gtest.h>

#include "bible/BibleModes.h"

namespace bible {
namespace {

using enum ModeStep;

// An empty optional equals no mode, so browsing comes out as all three boxes off.
ModeBoxes Only(std::optional<BibleMode> mode) {
  return {mode == BibleMode::Commentary, mode == BibleMode::Collections, mode == BibleMode::Search};
}

// The boxes and controls of a page in one mode, reached from browsing as the user's click reaches it.
struct Page {
  ModeBoxes boxes;
  PageControls controls;
};
Page PageIn(std::optional<BibleMode> mode) {
  Page page;
  if (!mode) return page;
  page.boxes = Only(mode);
  // ClickModeBox may change the boxes it is given, so it gets a copy and the page keeps the boxes
  // set by hand above.
  ModeBoxes boxes = page.boxes;
  for (ModeStep step : ClickModeBox(boxes, *mode)) ApplyModeStep(page.controls, step);
  return page;
}

TEST(BibleModesTest, EveryStateTimesEveryClick) {
  const std::optional<BibleMode> kBrowse;
  // Four states times three clicks make the twelve rows. Where one mode gives way to another, the
  // Off step stands before the On step, and the comparison of the steps checks that order too.
  struct Case {
    std::optional<BibleMode> from;
    BibleMode click;
    std::vector<ModeStep> steps;
    std::optional<BibleMode> to;
  } cases[] = {
      {kBrowse, BibleMode::Commentary, {CommentaryOn}, BibleMode::Commentary},
      {kBrowse, BibleMode::Collections, {CollectionsOn}, BibleMode::Collections},
      {kBrowse, BibleMode::Search, {SearchOn}, BibleMode::Search},
      {BibleMode::Commentary, BibleMode::Commentary, {CommentaryOff}, kBrowse},
      {BibleMode::Commentary, BibleMode::Collections, {CommentaryOff, CollectionsOn}, BibleMode::Collections},
      {BibleMode::Commentary, BibleMode::Search, {CommentaryOff, SearchOn}, BibleMode::Search},
      {BibleMode::Collections, BibleMode::Commentary, {CollectionsOff, CommentaryOn}, BibleMode::Commentary},
      {BibleMode::Collections, BibleMode::Collections, {CollectionsOff}, kBrowse},
      {BibleMode::Collections, BibleMode::Search, {CollectionsOff, SearchOn}, BibleMode::Search},
      {BibleMode::Search, BibleMode::Commentary, {SearchOff, CommentaryOn}, BibleMode::Commentary},
      {BibleMode::Search, BibleMode::Collections, {SearchOff, CollectionsOn}, BibleMode::Collections},
      {BibleMode::Search, BibleMode::Search, {SearchOff}, kBrowse},
  };
  for (const Case& c : cases) {
    // Names the failing row by its mode numbers, with -1 for browsing.
    SCOPED_TRACE(::testing::Message() << "from " << (c.from ? static_cast<int>(*c.from) : -1) << " click "
                                      << static_cast<int>(c.click));
    Page page = PageIn(c.from);
    // The click flips the clicked box first.
    bool& clicked = c.click == BibleMode::Commentary    ? page.boxes.commentary
                    : c.click == BibleMode::Collections ? page.boxes.collections
                                                        : page.boxes.search;
    // From commentary, a click on collections makes both boxes true here; ClickModeBox must then
    // clear commentary and return CommentaryOff and CollectionsOn.
    clicked = !clicked;
    auto steps = ClickModeBox(page.boxes, c.click);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(page.boxes, Only(c.to));
    for (ModeStep step : steps) ApplyModeStep(page.controls, step);
    // Leaving a mode for another ends as entering that one from browsing, except what the Parts leave alone.
    PageControls expected = PageIn(c.to).controls;
    if (c.from == BibleMode::Search && c.to == BibleMode::Collections) expected.searchButtonEnabled = false;
    // CollectionsOn turns the remove-verse item on, so going from there to commentary, or to
    // search below, has to end with it off.
    if (c.from == BibleMode::Collections && c.to == BibleMode::Commentary) expected.removeVerseItemEnabled = false;
    if (c.from == BibleMode::Search && c.to == BibleMode::Commentary) expected.searchTextEnabled = false;
    if (c.from == BibleMode::Search && !c.to) expected.searchTextEnabled = false;
    if (c.from == BibleMode::Collections && c.to == BibleMode::Search) expected.removeVerseItemEnabled = false;
    EXPECT_EQ(page.controls, expected);
  }
}

TEST(BibleModesTest, WhatEachOnStateShowsEnablesAndEmpties) {
  PageControls commentary;
  // Emptying is returned as an effect for the caller to carry out, while shown and enabled states
  // are written into the controls.
  EXPECT_TRUE(ApplyModeStep(commentary, CommentaryOn).emptiesVerseOut);
  EXPECT_TRUE(commentary.commentaryShown);
  EXPECT_FALSE(commentary.bookListShown || commentary.verseListShown || commentary.verseChoosersEnabled);
  EXPECT_TRUE(commentary.bookChooserEnabled && commentary.chapterChooserEnabled);

  PageControls collections;
  EXPECT_TRUE(ApplyModeStep(collections, CollectionsOn).emptiesVerseList);
  EXPECT_TRUE(collections.collectionChooserEnabled && collections.collectionButtonsEnabled &&
              collections.removeVerseItemEnabled);
  EXPECT_FALSE(collections.bookChooserEnabled || collections.bookListEnabled || collections.searchTextEnabled);
  // The verse list is emptied on leaving collections as well as on entering.
  EXPECT_TRUE(ApplyModeStep(collections, CollectionsOff).emptiesVerseList);

  PageControls search;
  auto effects = ApplyModeStep(search, SearchOn);
  // Search, unlike the other two modes, starts without emptying anything, so the verses already
  // listed stay.
  EXPECT_FALSE(effects.emptiesVerseList || effects.emptiesVerseOut);
  EXPECT_TRUE(search.searchTextEnabled && search.searchButtonEnabled);
  EXPECT_FALSE(search.bookListEnabled || search.collectionChooserEnabled || search.collectionButtonsEnabled);
  EXPECT_FALSE(ApplyModeStep(search, SearchOff).emptiesVerseList);
  // SearchOff takes back everything SearchOn changed: the controls equal a fresh page's again.
  EXPECT_EQ(search, PageControls{});
}

}  // namespace
}  // namespace bible
