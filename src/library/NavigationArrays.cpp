#include "library/NavigationArrays.h"

namespace library {

void NavigationArrays::Adopt(std::function<void(int)>& handler, int index, tovimo::ui::Button& button) {
  button.onClick = [&handler, index] {
    if (handler) handler(index);
  };
}

void NavigationArrays::AdoptButton51(int index, tovimo::ui::Button& button) {
  b51_.at(static_cast<size_t>(index)) = &button;
  Adopt(xpButton51Handler, index, button);
}

void NavigationArrays::AdoptButton52(int index, tovimo::ui::Button& button) {
  b52_.at(static_cast<size_t>(index)) = &button;
  Adopt(xpButton52Handler, index, button);
}

void NavigationArrays::AdoptButton53(int index, tovimo::ui::Button& button) {
  b53_.at(static_cast<size_t>(index)) = &button;
  Adopt(xpButton53Handler, index, button);
}

void NavigationArrays::AdoptTextBox5(int index, tovimo::ui::TextBox& box) {
  boxes_.at(static_cast<size_t>(index)) = &box;
  box.onKeyDown = [this, index](UINT key) { return xpTextBox5KeyHandler && xpTextBox5KeyHandler(index, key); };
}

}  // namespace library
