#pragma once
// The sound recorder's controls as the tests reach them; the recorder keeps them from every other part.
#include "media/RecorderFrame.h"

namespace support {

class RecorderFrameControls {
 public:
  explicit RecorderFrameControls(media::RecorderFrame& r)
      : RecordButton(r.RecordButton), StopButton(r.StopButton), PauseButton(r.PauseButton), PlayButton(r.PlayButton),
        SaveAsButton(r.SaveAsButton), StatusBox(r.StatusBox), StatusTimer(r.StatusTimer), MixerButton(r.MixerButton),
        MixerVersion(r.MixerVersion), ConverterButton(r.ConverterButton) {}

  tovimo::ui::Button &RecordButton, &StopButton, &PauseButton, &PlayButton, &SaveAsButton;
  tovimo::ui::TextBox& StatusBox;
  tovimo::ui::Timer& StatusTimer;
  tovimo::ui::Button& MixerButton;
  tovimo::ui::OptionGroup& MixerVersion;
  tovimo::ui::Button& ConverterButton;
};

}  // namespace support
