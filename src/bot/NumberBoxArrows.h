#pragma once
// Arrows in the right side of a number box that is a text box (a stored setting, possibly read-only): each
// click steps its number within a range.
#include "ui/TextBox.h"

namespace bot {

void AddNumberArrows(tovimo::ui::TextBox& box, int min, int max, int step);

}  // namespace bot
