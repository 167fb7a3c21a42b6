#include "library/NavigationArrays.h"

#include "ui/Handler.h"

namespace library {
namespace {

using Ops = NavigationOperations;
using Op = NavigationOperations::Op Ops::*;

constexpr Op k51[] = {&Ops::CollapseBookTree, &Ops::GoToBookPage};
constexpr Op k52[] = {&Ops::NextBookPage,        &Ops::NextHadithRecord,      &Ops::LastHadithRecord,
                      &Ops::FirstHadithRecord,   &Ops::GoToHadithRecord,      &Ops::FirstBookPage,
                      &Ops::LastBookPage,        &Ops::NextBibleCommentary,   &Ops::GoToBibleCommentary,
                      &Ops::FindInBibleCommentary, &Ops::LastBibleCommentary, &Ops::FirstBibleCommentary};
constexpr Op k53[] = {&Ops::PreviousBookPage,        &Ops::PreviousHadithRecord, &Ops::NextQuranPage,
                      &Ops::PreviousQuranPage,       &Ops::GoToQuranPage,        &Ops::ToggleQuranPageView,
                      &Ops::PreviousBibleCommentary, &Ops::ToggleTafsirWidth,    &Ops::ToggleVolumeSlider,
                      &Ops::ToggleBookPageWidth,     &Ops::ToggleForbiddenWordsView, &Ops::ShowArticleEditor};
// Box 4 (the volume) has no operation.
constexpr Op kBoxes[] = {&Ops::SearchLibrary, &Ops::GoToBookPage, &Ops::GoToHadithRecord, &Ops::GoToQuranPage,
                         nullptr,             &Ops::FindInTafsir};

template <size_t N>
void Run(Ops& ops, const Op (&table)[N], int index) {
  if (index < 0 || index >= static_cast<int>(N) || !table[index]) return;
  tovimo::ui::RunHandler(ops.*table[index]);
}

}  // namespace

void NavigationArrays::AdoptButton51(int index, tovimo::ui::Button& button) {
  b51_.at(static_cast<size_t>(index)) = &button;
  button.onClick = [this, index] { xpButton51_Click(index); };
}

void NavigationArrays::AdoptButton52(int index, tovimo::ui::Button& button) {
  b52_.at(static_cast<size_t>(index)) = &button;
  button.onClick = [this, index] { xpButton52_Click(index); };
}

void NavigationArrays::AdoptButton53(int index, tovimo::ui::Button& button) {
  b53_.at(static_cast<size_t>(index)) = &button;
  button.onClick = [this, index] { xpButton53_Click(index); };
}

void NavigationArrays::AdoptTextBox5(int index, tovimo::ui::TextBox& box) {
  boxes_.at(static_cast<size_t>(index)) = &box;
  box.onKeyDown = [this, index](UINT key) { return NavigationBoxEnter(index, key); };
}

void NavigationArrays::xpButton51_Click(int index) { Run(ops, k51, index); }
void NavigationArrays::xpButton52_Click(int index) { Run(ops, k52, index); }
void NavigationArrays::xpButton53_Click(int index) { Run(ops, k53, index); }

bool NavigationArrays::NavigationBoxEnter(int index, UINT key) {
  if (key != VK_RETURN || index < 0 || index >= static_cast<int>(std::size(kBoxes)) || !kBoxes[index]) return false;
  Run(ops, kBoxes, index);
  return true;
}

}  // namespace library
