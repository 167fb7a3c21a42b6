#pragma once
// A small box painted in its colour: 0xBBGGRR, or a negative system colour (0x80000000 | COLOR_ index), which
// the control layer's swatch cannot hold. A click opens the colour dialog and takes the colour it returns.
#include <cstdint>
#include <functional>

#include "ui/Control.h"

namespace shell {

class ColourSwatch : public tovimo::ui::Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    tovimo::ui::Rect bounds;
    std::int32_t colour = 0;
  };

  ~ColourSwatch() override;
  bool Create(const CreateArgs& args);
  std::int32_t Colour() const { return colour_; }
  void SetColour(std::int32_t colour);

  bool OnCommand(WORD code) override;
  HBRUSH OnCtlColor(HDC dc) override;

 private:
  std::int32_t colour_ = 0;
  HBRUSH brush_ = nullptr;
};

}  // namespace shell
