#pragma once
// A preview label of the presets window: shows its caption in a text colour, size and style of its own.
#include <string>

#include "ui/Label.h"

namespace posting {

class PreviewLabel : public tovimo::ui::Label {
 public:
  ~PreviewLabel() override;

  COLORREF TextColour() const { return colour_; }
  void SetTextColour(COLORREF colour);
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetUnderline(bool on);
  void SetPointSize(int points);
  // Applies the font after creation.
  void Refresh();

  HBRUSH OnCtlColor(HDC dc) override;

 private:
  COLORREF colour_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  int points_ = 10;
  HFONT font_ = nullptr;
};

}  // namespace posting
