#pragma once

#include <functional>

#include "ui/Control.h"

namespace tovimo::ui {

// A small box whose background is the chosen colour (0xBBGGRR). A click opens the shared colour dialog and
// takes the colour chosen there.
class ColorSwatch : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    COLORREF color = 0;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  ~ColorSwatch() override;

  COLORREF Color() const { return color_; }
  // Runs onColorChanged once when the colour changes.
  void SetColor(COLORREF color);

  std::function<void()> onColorChanged;

  bool OnCommand(WORD code) override;
  HBRUSH OnCtlColor(HDC dc) override;

 private:
  COLORREF color_ = 0;
  HBRUSH brush_ = nullptr;
};

}  // namespace tovimo::ui
