#pragma once
// The main window's navigation arrays: the book tree's buttons (2), the paging buttons (12: next, last, first, go
// to, find), the page and view buttons (12: previous, the page and view switches, the article editor) and the
// number and word boxes (6). Each element stands on the tab of the viewer it serves and is created
// by that viewer's panel, which hands it over here. Each array has one handler, set by the main window from its
// table of the arrays' operations; a click on an element, or a key in a box, runs it with the element's index.
#include <windows.h>

#include <functional>

#include "ui/Button.h"
#include "ui/TextBox.h"

namespace library {

class NavigationArrays {
 public:
  // The arrays' handlers; none set, an element does nothing.
  std::function<void(int index)> bookTreeButtonsHandler, pagingButtonsHandler, pageAndViewButtonsHandler;
  // A key in box index: true when it ran the box's operation and is swallowed.
  std::function<bool(int index, UINT key)> navigationBoxesKeyHandler;

  // Makes a panel's control element `index` of its array: its click, or a key in a box, runs the handler.
  void AdoptBookTreeButton(int index, tovimo::ui::Button& button) { Adopt(bookTreeButtonsHandler, index, button); }
  void AdoptPagingButton(int index, tovimo::ui::Button& button) { Adopt(pagingButtonsHandler, index, button); }
  void AdoptPageAndViewButton(int index, tovimo::ui::Button& button) {
    Adopt(pageAndViewButtonsHandler, index, button);
  }
  void AdoptNavigationBox(int index, tovimo::ui::TextBox& box);

 private:
  void Adopt(std::function<void(int)>& handler, int index, tovimo::ui::Button& button);
};

}  // namespace library
