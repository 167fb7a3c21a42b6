#pragma once
// The converter window's status line: centred dark blue text on the window's own background.
#include "ui/Label.h"

namespace media {

class StatusLine : public tovimo::ui::Label {
 public:
  HBRUSH OnCtlColor(HDC dc) override {
    SetTextColor(dc, RGB(0, 0, 0x40));
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
  }
};

}  // namespace media
