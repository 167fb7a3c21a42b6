#pragma once
// The player bar's controls as the tests reach them; the bar keeps them from every other part.
#include "media/TransportBar.h"

namespace support {

class TransportBarControls {
 public:
  explicit TransportBarControls(media::TransportBar& b)
      : PlayPause(b.PlayPause), StopButton(b.StopButton), PositionSlider(b.PositionSlider), TimeLabel(b.TimeLabel),
        VolumeSlider(b.VolumeSlider), MuteBox(b.MuteBox) {}

  tovimo::ui::Button &PlayPause, &StopButton;
  tovimo::ui::Slider& PositionSlider;
  tovimo::ui::Label& TimeLabel;
  tovimo::ui::Slider& VolumeSlider;
  tovimo::ui::CheckBox& MuteBox;
};

}  // namespace support
