#include "shell/connect/NavigationTable.h"

#include "ui/Handler.h"

namespace shell {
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

void NavigationTable::xpButton51_Click(int index) { Run(ops, k51, index); }
void NavigationTable::xpButton52_Click(int index) { Run(ops, k52, index); }
void NavigationTable::xpButton53_Click(int index) { Run(ops, k53, index); }

bool NavigationTable::NavigationBoxEnter(int index, UINT key) {
  if (key != VK_RETURN || index < 0 || index >= static_cast<int>(std::size(kBoxes)) || !kBoxes[index]) return false;
  Run(ops, kBoxes, index);
  return true;
}

void NavigationTable::Serve(library::NavigationArrays& arrays) {
  arrays.xpButton51Handler = [this](int index) { xpButton51_Click(index); };
  arrays.xpButton52Handler = [this](int index) { xpButton52_Click(index); };
  arrays.xpButton53Handler = [this](int index) { xpButton53_Click(index); };
  arrays.xpTextBox5KeyHandler = [this](int index, UINT key) { return NavigationBoxEnter(index, key); };
}

}  // namespace shell
