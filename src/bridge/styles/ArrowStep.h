#pragma once
// The step of the arrows that go with a number box.
#include <windows.h>

namespace bridge {

// Each arrow click moves the box's number by step; false when the box has no arrows.
bool SetArrowStep(HWND numberBox, int step);

}  // namespace bridge
