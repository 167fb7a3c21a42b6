#pragma once
// A colour swatch whose click is the panel's to handle: the panel opens the colour dialog itself.
#include <functional>

#include "ui/ColorSwatch.h"

namespace media {

class SwatchButton : public tovimo::ui::ColorSwatch {
 public:
  std::function<void()> onClick;
  bool OnCommand(WORD code) override {
    if (code != STN_CLICKED) return false;
    if (onClick) onClick();
    return true;
  }
};

}  // namespace media
