#pragma once
// The operations of the main window's navigation arrays (library/NavigationArrays.h): one per (array, index),
// each the operation of the feature whose page the element stands on. An operation not set (its feature not
// built) does nothing.
#include <windows.h>

#include <functional>

#include "library/NavigationArrays.h"

namespace shell {

struct NavigationOperations {
  using Op = std::function<void()>;
  // The book tree's buttons (BookTreeButtonClick)
  Op CollapseBookTree, GoToBookPage;
  // The paging buttons (PagingButtonClick)
  Op NextBookPage, NextHadithRecord, LastHadithRecord, FirstHadithRecord, GoToHadithRecord, FirstBookPage,
      LastBookPage, NextBibleCommentary, GoToBibleCommentary, FindInBibleCommentary, LastBibleCommentary,
      FirstBibleCommentary;
  // The page and view buttons (PageAndViewButtonClick)
  Op PreviousBookPage, PreviousHadithRecord, NextQuranPage, PreviousQuranPage, GoToQuranPage, ToggleQuranPageView,
      PreviousBibleCommentary, ToggleTafsirWidth, ToggleVolumeSlider, ToggleBookPageWidth, ToggleForbiddenWordsView,
      ShowArticleEditor;
  // Enter in navigation boxes 0 and 5 (boxes 1 to 3 run the go-tos above, box 4 nothing)
  Op SearchLibrary, FindInTafsir;
};

class NavigationTable {
 public:
  NavigationOperations ops;

  // The arrays' handlers: each index is an operation of its own.
  void BookTreeButtonClick(int index);
  void PagingButtonClick(int index);
  void PageAndViewButtonClick(int index);
  // Enter (13) runs the box's operation and is swallowed (true); every other key, and Enter in box 4, passes.
  bool NavigationBoxEnter(int index, UINT key);

  // The arrays' elements run this table's operations.
  void Serve(library::NavigationArrays& arrays);
};

}  // namespace shell
