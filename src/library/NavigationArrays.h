#pragma once
// The main window's navigation arrays: buttons xpButton51 (2), xpButton52 (12), xpButton53 (12) and the
// number and word boxes xpTextBox5 (6). Each element stands on the tab of the viewer it serves and is created
// by that viewer's panel, which hands it over here; each array has one dispatcher that runs the operation of
// the element's index. Every operation is set by the feature that owns it; one not set does nothing.
#include <windows.h>

#include <array>
#include <functional>

#include "ui/Button.h"
#include "ui/TextBox.h"

namespace library {

struct NavigationOperations {
  using Op = std::function<void()>;
  // xpButton51
  Op CollapseBookTree, GoToBookPage;
  // xpButton52
  Op NextBookPage, NextHadithRecord, LastHadithRecord, FirstHadithRecord, GoToHadithRecord, FirstBookPage,
      LastBookPage, NextBibleCommentary, GoToBibleCommentary, FindInBibleCommentary, LastBibleCommentary,
      FirstBibleCommentary;
  // xpButton53
  Op PreviousBookPage, PreviousHadithRecord, NextQuranPage, PreviousQuranPage, GoToQuranPage, ToggleQuranPageView,
      PreviousBibleCommentary, ToggleTafsirWidth, ToggleVolumeSlider, ToggleBookPageWidth, ToggleForbiddenWordsView,
      ShowArticleEditor;
  // Enter in xpTextBox5 0 and 5 (boxes 1 to 3 run the go-tos above, box 4 nothing)
  Op SearchLibrary, FindInTafsir;
};

class NavigationArrays {
 public:
  NavigationOperations ops;

  // Makes a panel's control element `index` of its array: its click, or Enter in a box, runs the dispatcher.
  void AdoptButton51(int index, tovimo::ui::Button& button);
  void AdoptButton52(int index, tovimo::ui::Button& button);
  void AdoptButton53(int index, tovimo::ui::Button& button);
  void AdoptTextBox5(int index, tovimo::ui::TextBox& box);

  // The element of an index, or null while no panel has handed it over.
  tovimo::ui::Button* xpButton51(int index) const { return At(b51_, index); }
  tovimo::ui::Button* xpButton52(int index) const { return At(b52_, index); }
  tovimo::ui::Button* xpButton53(int index) const { return At(b53_, index); }
  tovimo::ui::TextBox* xpTextBox5(int index) const { return At(boxes_, index); }

  // The dispatchers: each index is an operation of its own.
  void xpButton51_Click(int index);
  void xpButton52_Click(int index);
  void xpButton53_Click(int index);
  // Enter (13) runs the box's operation and is swallowed (true); every other key, and Enter in box 4, passes.
  bool NavigationBoxEnter(int index, UINT key);

 private:
  template <class T, size_t N>
  static T* At(const std::array<T*, N>& elements, int index) {
    return index >= 0 && index < static_cast<int>(N) ? elements[static_cast<size_t>(index)] : nullptr;
  }

  std::array<tovimo::ui::Button*, 2> b51_{};
  std::array<tovimo::ui::Button*, 12> b52_{}, b53_{};
  std::array<tovimo::ui::TextBox*, 6> boxes_{};
};

}  // namespace library
