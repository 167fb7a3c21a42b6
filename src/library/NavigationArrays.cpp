#include "library/NavigationArrays.h"

namespace library {

void NavigationArrays::Adopt(std::function<void(int)>& handler, int index, tovimo::ui::Button& button) {
  button.onClick = [&handler, index] {
    if (handler) handler(index);
  };
}

void NavigationArrays::AdoptBookTreeButton(int index, tovimo::ui::Button& button) {
  bookTree_.at(static_cast<size_t>(index)) = &button;
  Adopt(bookTreeButtonsHandler, index, button);
}

void NavigationArrays::AdoptPagingButton(int index, tovimo::ui::Button& button) {
  paging_.at(static_cast<size_t>(index)) = &button;
  Adopt(pagingButtonsHandler, index, button);
}

void NavigationArrays::AdoptPageAndViewButton(int index, tovimo::ui::Button& button) {
  pageAndView_.at(static_cast<size_t>(index)) = &button;
  Adopt(pageAndViewButtonsHandler, index, button);
}

void NavigationArrays::AdoptNavigationBox(int index, tovimo::ui::TextBox& box) {
  boxes_.at(static_cast<size_t>(index)) = &box;
  box.onKeyDown = [this, index](UINT key) { return navigationBoxesKeyHandler && navigationBoxesKeyHandler(index, key); };
}

}  // namespace library
