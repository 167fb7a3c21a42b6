#pragma once
// A small box painted in its colour: 0xBBGGRR, or a negative system colour (0x80000000 | COLOR_ index) as the
// stored settings hold some. A click opens the shared colour dialog and takes the colour chosen there.
#include <cstdint>
#include <functional>

#include "ui/Control.h"

namespace tovimo::ui {

class ColorSwatch : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::int32_t color = 0;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  ~ColorSwatch() override;

  // The colour a swatch keeps for a given one: a system colour as it is, any other reduced to 0xBBGGRR.
  static std::int32_t Normalized(std::int32_t color) { return color < 0 ? color : color & 0xFFFFFF; }

  std::int32_t Color() const { return color_; }
  // The colour the box shows: a system colour resolved.
  COLORREF Shown() const;
  // Runs onColorChanged once when the colour changes.
  void SetColor(std::int32_t color);

  std::function<void()> onColorChanged;

  bool OnCommand(WORD code) override;
  HBRUSH OnCtlColor(HDC dc) override;

 private:
  std::int32_t color_ = 0;
  HBRUSH brush_ = nullptr;
};

}  // namespace tovimo::ui
