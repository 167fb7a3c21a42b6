// The Bible page's controls, their layout and the dispatchers of its control arrays.
#include "bible/BiblePanel.h"

#include <commctrl.h>

#include "bible/BibleTexts.h"
#include "ui/RightToLeft.h"
#include "ui/ScreenUnits.h"

namespace bible {

using tovimo::ui::Rect;

namespace {

constexpr int kSide = 180;  // the column of the testaments, books and translations
// The left edge of the main area: 8 + 180 + 8 = 196.
constexpr int kMain = 8 + kSide + 8;
// One width for each verse list column, in the order of the headers in PrepareLists. At 96 dots
// per inch a pixel is 15 twips, so 9000 gives 600 pixels.
constexpr int kVerseColumnTwips[] = {500, 600, 400, 9000};

}  // namespace

BiblePanel::BiblePanel() = default;
BiblePanel::~BiblePanel() = default;

// The form starts hidden, and if it cannot be created no control is made. Wire comes after
// CreateControls, so the handlers it attaches cannot run while the controls are still being built
// and filled.
bool BiblePanel::Create(HWND parent, const Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .rightToLeft = true, .visible = false})) return false;
  CreateControls();
  Wire();
  return true;
}

// Has to run before any handler that reads the database, since ListChosenCollection and others use
// context_ without testing it. A further call replaces the context held.
void BiblePanel::Connect(BiblePanelContext context) {
  context_ = std::make_unique<BiblePanelContext>(std::move(context));
}

// Places everything from the client size measured once here; a later change of the form's size
// does not move the controls through this method. The positions in BibleButtons are the numbers
// that BibleButtonClick receives, so a button created under another index also needs a change in
// Wire.
void BiblePanel::CreateControls() {
  HWND p = form_.hwnd();
  const SIZE size = form_.ClientSize();
  const int w = size.cx, h = size.cy;
  auto label = [&](const wchar_t* text, Rect r) {
    // Each label is allocated on its own, so it stays at its address when the vector grows.
    labels_.push_back(std::make_unique<tovimo::ui::Label>());
    labels_.back()->Create({.parent = p, .bounds = r, .text = text});
  };

  // First row: the choosers with their labels, the collection buttons.
  label(kBookChooserLabel, {8, 11, 36, 20});
  BibleBookChooser.Create({.parent = p, .bounds = {46, 8, 140, 22}, .editable = true, .dropHeight = 300});
  label(kChapterChooserLabel, {192, 11, 58, 20});
  BibleChapterChooser.Create({.parent = p, .bounds = {252, 8, 56, 22}, .editable = true, .dropHeight = 300});
  label(kFromVerseLabel, {314, 11, 30, 20});
  BibleFromVerse.Create({.parent = p, .bounds = {346, 8, 56, 22}, .editable = true, .dropHeight = 300});
  label(kToVerseLabel, {408, 11, 30, 20});
  BibleToVerse.Create({.parent = p, .bounds = {440, 8, 56, 22}, .editable = true, .dropHeight = 300});
  label(kCollectionChooserLabel, {502, 11, 56, 20});
  BibleCollectionChooser.Create({.parent = p, .bounds = {560, 8, 170, 22}, .editable = true, .dropHeight = 300});
  BibleButtons[9].Create({.parent = p, .bounds = {736, 7, 30, 24}, .text = kAddCollectionCaption});
  BibleButtons[10].Create({.parent = p, .bounds = {770, 7, 30, 24}, .text = kRenameCollectionCaption});
  BibleButtons[11].Create({.parent = p, .bounds = {804, 7, 30, 24}, .text = kDeleteCollectionCaption});

  // Second row: the mode boxes, the search, the automatic advance and the abbreviations.
  BibleCommentaryMode.Create(
      {.parent = p, .bounds = {8, 38, 140, 22}, .text = std::wstring(kCommentaryWord) + L" " + kCommentatorName});
  BibleCollectionsMode.Create({.parent = p, .bounds = {152, 38, 80, 22}, .text = kCollectionsModeCaption});
  BibleSearchMode.Create({.parent = p, .bounds = {236, 38, 60, 22}, .text = kSearchModeCaption});
  BibleSearchText.Create({.parent = p, .bounds = {300, 38, 190, 22}});
  BibleButtons[4].Create({.parent = p, .bounds = {494, 37, 50, 24}, .text = kSearchCaption});
  BibleAutoAdvance.Create({.parent = p, .bounds = {552, 38, 130, 22}, .text = kAutoAdvanceCaption});
  BibleButtons[13].Create({.parent = p, .bounds = {688, 37, 30, 24}, .text = kAbbreviationsCaption});

  // The side column.
  const int translationsTop = h - 8 - 184;
  BibleTestaments.Create({.parent = p, .bounds = {8, 68, kSide, 52}});
  // The list fills the space down to 4 above the translations. With a client height of 600 the
  // translations start at 408 and the list is 408 - 4 - 124 = 280 high.
  BibleBookList.Create({.parent = p, .bounds = {8, 124, kSide, translationsTop - 4 - 124}, .gridLines = false,
                        .style = LVS_NOCOLUMNHEADER});
  BibleBookList.AddColumn(L"", kSide - 24);
  BibleTranslations.Create({.parent = p, .bounds = {8, translationsTop, kSide - 40, 184}});
  // The two translation lists share the side column: the names run from 8 to 148, and after a gap
  // of 4 the codes run from 152 to 188, the column's right edge.
  BibleTranslationsMirror.Create({.parent = p, .bounds = {8 + kSide - 36, translationsTop, 36, 184}});
  BibleBookNames.Create({.parent = p, .bounds = {8, 68, 60, 60}, .style = 0});
  BibleBookNumbers.Create({.parent = p, .bounds = {72, 68, 60, 60}});
  // Both lists lie over the testament list, so they must not become visible.
  for (tovimo::ui::ListBox* hidden : {&BibleBookNames, &BibleBookNumbers}) hidden->SetVisible(false);
  // The items follow the order of the Testament enumerators: both, old, new.
  for (const wchar_t* testament : {kBothTestaments, kOldTestament, kNewTestament}) BibleTestaments.AddItem(testament);
  for (const wchar_t* name : kTranslationNames) BibleTranslations.AddItem(name);
  for (const wchar_t* code : kTranslationCodes) BibleTranslationsMirror.AddItem(code);

  // The verse list, or in commentary mode the commentary with its navigation.
  const int mainWidth = w - kMain - 8, bottom = h - 8 - 28;
  // The list and the commentary view share the same top left corner, so only one of them may be
  // shown at a time.
  BibleVerseList.Create(p, {kMain, 68, mainWidth, bottom - 4 - 68});
  // The view is 30 shorter than the verse list to leave room for the navigation row. With a client
  // height of 600, bottom is 564, the view ends at 530 and the row starts at 534.
  BibleCommentaryView.Create({.parent = p, .bounds = {kMain, 68, mainWidth, bottom - 4 - 30 - 68},
                              .visible = false, .readOnly = true, .rightToLeft = true});
  const int navTop = bottom - 30;
  CommentaryEntryNumber.Create({.parent = p, .bounds = {kMain, navTop, 60, 22}});
  FirstCommentaryButton.Create({.parent = p, .bounds = {kMain + 64, navTop - 1, 30, 24}, .text = L"|<"});
  PreviousCommentaryButton.Create({.parent = p, .bounds = {kMain + 98, navTop - 1, 30, 24}, .text = L"<"});
  NextCommentaryButton.Create({.parent = p, .bounds = {kMain + 132, navTop - 1, 30, 24}, .text = L">"});
  LastCommentaryButton.Create({.parent = p, .bounds = {kMain + 166, navTop - 1, 30, 24}, .text = L">|"});
  CommentaryFindWord.Create({.parent = p, .bounds = {kMain + 204, navTop, 150, 22}});
  FindCommentaryButton.Create({.parent = p, .bounds = {kMain + 358, navTop - 1, 40, 24}, .text = L"?"});
  GoToCommentaryButton.Create({.parent = p, .bounds = {kMain + 402, navTop - 1, 30, 24}});
  // Commentary mode is off at first, so its controls start hidden, as commentaryShown does in
  // PageControls.
  for (tovimo::ui::Control* c :
       std::initializer_list<tovimo::ui::Control*>{&CommentaryEntryNumber, &FirstCommentaryButton,
                                                   &PreviousCommentaryButton, &NextCommentaryButton,
                                                   &LastCommentaryButton, &CommentaryFindWord, &FindCommentaryButton,
                                                   &GoToCommentaryButton})
    c->SetVisible(false);

  // The outgoing text and the two senders.
  BibleVerseOut.Create({.parent = p, .bounds = {kMain, bottom + 3, mainWidth - 220, 22}});
  // Both senders are placed from the right edge: this one ends at w - 132 and the next starts at w
  // - 128. The outgoing text ends at w - 228, clear of both.
  BibleButtons[8].Create({.parent = p, .bounds = {w - 8 - 214, bottom, 90, 28}, .text = kSendVerseCaption});
  BibleButtons[7].Create({.parent = p, .bounds = {w - 8 - 120, bottom, 120, 28}, .text = kSendCommentaryCaption});

  // The reference words of a room line, never shown.
  for (tovimo::ui::TextBox* hidden : {&RefBook, &RefChapter, &RefVerse}) {
    // The boxes need real windows although nobody sees them: Wire attaches FindBibleBook to the
    // text change of RefBook.
    hidden->Create({.parent = p, .bounds = {0, 0, 40, 20}});
    hidden->SetVisible(false);
  }
  // Stays last, when each control above has its window.
  ApplyModeControls();
}

// May be called again: the direction is set anew, but the columns are added only while the list
// has none, so they are not doubled.
void BiblePanel::PrepareLists() {
  tovimo::ui::SetRtL(BibleBookList.hwnd(), true);
  tovimo::ui::SetRtL(BibleVerseList.hwnd(), true);
  if (BibleVerseList.ColumnCount() > 0) return;
  // The order is relied on elsewhere: AddVerseToCollection reads the chapter from cell 1 and the
  // verse from cell 2. A further column needs a width in kVerseColumnTwips too.
  const wchar_t* headers[] = {kBookColumn, kChapterColumn, kVerseNumberColumn, kVerseTextColumn};
  for (size_t i = 0; i < std::size(headers); ++i)
    BibleVerseList.AddColumn(headers[i], tovimo::ui::TwipsToPixelsX(kVerseColumnTwips[i]));
}

// The handlers hold this and a copy of their index, so the panel must stay at its address and
// outlive its controls' events.
void BiblePanel::Wire() {
  for (int i = 0; i < static_cast<int>(BibleChoosers.size()); ++i)
    BibleChoosers[i].onSelectionChanged = [this, i] { BibleChooserClick(i); };
  // Starts at 2 because lists 0 and 1 have nothing to run on this page.
  for (int i = 2; i < static_cast<int>(BibleLists.size()); ++i)
    BibleLists[i].onSelectionChanged = [this, i] { BibleListClick(i); };
  // These are exactly the buttons that CreateControls makes; the array's other positions get no
  // handler here.
  for (int i : {4, 7, 8, 9, 10, 11, 13}) BibleButtons[i].onClick = [this, i] { BibleButtonClick(i); };
  // The switch numbers are fixed codes for BibleSwitchClick and do not follow the order of the
  // boxes on the page.
  BibleCommentaryMode.onClick = [this] { BibleSwitchClick(7); };
  BibleCollectionsMode.onClick = [this] { BibleSwitchClick(8); };
  BibleSearchMode.onClick = [this] { BibleSwitchClick(9); };
  BibleAutoAdvance.onClick = [this] { BibleSwitchClick(6); };
  BibleBookList.onSelectionChanged = [this] { PickBibleBook(); };
  BibleVerseList.onSelectionChanged = [this] {
    // Code that selects a row itself sets this flag, so that its selection is not treated as the
    // user's choice.
    if (!selectingFromCode_) SelectBibleVerse();
  };
  // A click on the row already selected describes it again; a click on another row has selected it first.
  BibleVerseList.onClick = [this] { SelectBibleVerse(); };
  BibleVerseList.onDoubleClick = [this] { ShowBibleChapter(); };
  BibleVerseList.onRightClick = [this] { ShowBibleVerseMenu(); };
  RefBook.onTextChanged = [this] { FindBibleBook(); };
  CommentaryEntryNumber.onKeyDown = [this](UINT key) { return CommentaryEntryKey(key); };
  // The button does not move the recordset itself but passes its number to the context's callback.
  // The context is looked up at the click, not here, which lets Wire run before Connect; until
  // then a click does nothing.
  auto pagingButton = [this](int index) {
    return [this, index] {
      if (context_ && context_->pagingButtonClick) context_->pagingButtonClick(index);
    };
  };
  NextCommentaryButton.onClick = pagingButton(7);
  GoToCommentaryButton.onClick = pagingButton(8);
  FindCommentaryButton.onClick = pagingButton(9);
  LastCommentaryButton.onClick = pagingButton(10);
  FirstCommentaryButton.onClick = pagingButton(11);
  // This button goes through a different callback with its own numbering, so it cannot use
  // pagingButton.
  PreviousCommentaryButton.onClick = [this] {
    if (context_ && context_->pageAndViewButtonClick) context_->pageAndViewButtonClick(6);
  };
  // Loading the menu window chooses the first collection and then empties the verse list and the
  // outgoing text. LoadVerseMenu starts the load when the window is not loaded yet.
  verseMenu.onLoad = [this] { LoadVerseMenuWindow(); };
  // The index counts in collections_, the order in which RefreshVerseMenu hands over the captions.
  // After collections_ changes, the captions must be refreshed, or an item would add the verse to
  // the wrong collection.
  verseMenu.onAddToCollection = [this](int index) { AddVerseToCollection(index); };
  verseMenu.onRemoveVerse = [this] { RemoveVerseFromCollections(); };
}

// The index is the chooser's position in BibleChoosers. FillBibleCollections selects its item by
// message, which sends no notification, so refilling the collection chooser does not come through
// case 4 and list the verses again.
void BiblePanel::BibleChooserClick(int index) {
  switch (index) {
    case 0: ChooseBibleBook(); break;
    case 2: ChooseBibleVerse(); break;
    case 3: ChooseBibleChapter(); break;
    case 4: ListChosenCollection(); break;
    default: break;  // 1 runs nothing; 5 stands on another page, whose feature handles its choice
  }
}

// The index is the list's position in BibleLists. Wire connects positions from 2 up, so 0 and 1 do
// not arrive from there.
void BiblePanel::BibleListClick(int index) {
  switch (index) {
    case 2: ChooseBibleTranslation(); break;
    case 3: FilterBibleTestament(); break;
    case 4: SyncBibleTranslation(); break;
    case 5: SyncBibleBookNumber(); break;
    default: break;  // 1 and 6 run nothing; 0 and 7 stand on other pages, whose features handle their choice
  }
}

}  // namespace bible
