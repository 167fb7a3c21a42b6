#pragma once
// Up and down arrows that step the number in a box within a range.
#include <windows.h>

namespace tovimo::ui {

struct NumberArrowsArgs {
  int min = 0;
  int max = 100;
  // Each click moves the number by step; 0 keeps the arrows' own steps, which grow while an arrow is held.
  int step = 0;
  enum class Place {
    // In the box's right side (its left in a mirrored parent), also stepping on the box's up and down keys; the
    // arrows start from the box's number, clamped into the range.
    Inside,
    // Just past the box's far side, without overlap; text typed or written outside the range stays.
    Beside,
  } place = Place::Inside;
};

// Creates the arrows on the box's parent; returns them, or nullptr.
HWND AttachNumberArrows(HWND box, const NumberArrowsArgs& args);

}  // namespace tovimo::ui
