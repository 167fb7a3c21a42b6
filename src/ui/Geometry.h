#pragma once

namespace tovimo::ui {

// A control's position and size in pixels, relative to its parent's client area.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace tovimo::ui
