#pragma once
// RecitationVolume: a horizontal slider from 0 to 100. The control layer has no slider of its own yet.
#include <functional>

#include "ui/Control.h"

namespace quran {

class VolumeSlider : public tovimo::ui::Control {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  int Value() const;
  // Runs onClick when the value changes, as the user's move does.
  void SetValue(int value);

  std::function<void()> onClick;

  bool OnScroll(WORD code) override;

 private:
  int last_ = 0;
};

}  // namespace quran
