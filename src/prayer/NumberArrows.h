#pragma once
// Arrows beside a number box that step its text within a range; text typed or written outside the range stays.
#include <windows.h>

namespace prayer {

// Creates the arrows just after the box on its parent (no overlap); returns them, or nullptr.
HWND AttachNumberArrows(HWND box, int min, int max, int step);

}  // namespace prayer
