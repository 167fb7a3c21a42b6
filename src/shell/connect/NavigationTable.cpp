/*
 * Translates the index of a clicked button, or of a box where Enter was pressed, into a navigation
 * operation. Constant tables map each index to a member of NavigationOperations, and Run looks
 * that member up in `ops` at the time of the click. Serve hooks the control arrays up to this, and
 * may therefore run before the operations are filled in.
 */
#include "shell/connect/NavigationTable.h"

#include "ui/Handler.h"

namespace shell {
namespace {

using Ops = NavigationOperations;
using Op = NavigationOperations::Op Ops::*;

constexpr Op kBookTreeButtons[] = {&Ops::CollapseBookTree, &Ops::GoToBookPage};
// The position is the control's index, so the order must match the button array: index 5 runs
// FirstBookPage.
constexpr Op kPagingButtons[] = {
    &Ops::NextBookPage,        &Ops::NextHadithRecord,      &Ops::LastHadithRecord,    &Ops::FirstHadithRecord,
    &Ops::GoToHadithRecord,    &Ops::FirstBookPage,         &Ops::LastBookPage,        &Ops::NextBibleCommentary,
    &Ops::GoToBibleCommentary, &Ops::FindInBibleCommentary, &Ops::LastBibleCommentary, &Ops::FirstBibleCommentary};
// The steps back are here while their forward partners are above: index 0 is PreviousBookPage,
// whose NextBookPage is paging button 0.
constexpr Op kPageAndViewButtons[] = {
    &Ops::PreviousBookPage,    &Ops::PreviousHadithRecord,    &Ops::NextQuranPage,
    &Ops::PreviousQuranPage,   &Ops::GoToQuranPage,           &Ops::ToggleQuranPageView,
    &Ops::PreviousBibleCommentary, &Ops::ToggleTafsirWidth,   &Ops::ToggleVolumeSlider,
    &Ops::ToggleBookPageWidth, &Ops::ToggleForbiddenWordsView, &Ops::ShowArticleEditor};
// Box 4 (the volume) has no operation.
constexpr Op kBoxes[] = {&Ops::SearchLibrary, &Ops::GoToBookPage, &Ops::GoToHadithRecord, &Ops::GoToQuranPage,
                         nullptr,             &Ops::FindInTafsir};

// N is deduced from the table, so the range check follows its length when entries are added.
template <size_t N>
void Run(Ops& ops, std::string_view where, const Op (&table)[N], int index) {
  // An index out of range or a null entry is ignored.
  if (index < 0 || index >= static_cast<int>(N) || !table[index]) return;
  tovimo::ui::RunHandler({where, nullptr, index}, ops.*table[index]);
}

}  // namespace

void NavigationTable::BookTreeButtonClick(int index) { Run(ops, "book tree button", kBookTreeButtons, index); }
void NavigationTable::PagingButtonClick(int index) { Run(ops, "paging button", kPagingButtons, index); }
void NavigationTable::PageAndViewButtonClick(int index) { Run(ops, "page and view button", kPageAndViewButtons, index); }

// True means that Enter was pressed in a box with an entry in the table; other keys and box 4 give
// false.
bool NavigationTable::NavigationBoxEnter(int index, UINT key) {
  if (key != VK_RETURN || index < 0 || index >= static_cast<int>(std::size(kBoxes)) || !kBoxes[index]) return false;
  Run(ops, "navigation box Enter", kBoxes, index);
  return true;
}

// The handlers capture `this`, so the table must stay at its address for as long as the arrays can
// call them.
void NavigationTable::Serve(library::NavigationArrays& arrays) {
  arrays.bookTreeButtonsHandler = [this](int index) { BookTreeButtonClick(index); };
  arrays.pagingButtonsHandler = [this](int index) { PagingButtonClick(index); };
  arrays.pageAndViewButtonsHandler = [this](int index) { PageAndViewButtonClick(index); };
  arrays.navigationBoxesKeyHandler = [this](int index, UINT key) { return NavigationBoxEnter(index, key); };
}

}  // namespace shell
