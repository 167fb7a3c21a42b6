/*
 * Ties each adopted control's callback to its array's handler by reference, so handlers may be set
 * after adoption, but this object must neither move nor die before the controls.
 */
#include "library/NavigationArrays.h"

namespace library {

void NavigationArrays::Adopt(std::function<void(int)>& handler, int index, tovimo::ui::Button& button) {
  button.onClick = [&handler, index] {
    if (handler) handler(index);
  };
}

void NavigationArrays::AdoptNavigationBox(int index, tovimo::ui::TextBox& box) {
  box.onKeyDown = [this, index](UINT key) {
    return navigationBoxesKeyHandler && navigationBoxesKeyHandler(index, key);
  };
}

}  // namespace library
