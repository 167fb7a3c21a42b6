#pragma once
// The sound recorder's controls as the tests reach them; the recorder keeps them from every other part.
#include "media/RecorderFrame.h"

namespace support {

class RecorderFrameControls {
 public:
  explicit RecorderFrameControls(media::RecorderFrame& r)
      : cmdRecord(r.cmdRecord), cmdStop(r.cmdStop), PauseButton(r.PauseButton), cmdPlay(r.cmdPlay),
        cmdSaveAs(r.cmdSaveAs), txtStatus(r.txtStatus), tmrStatus(r.tmrStatus), MixerButton(r.MixerButton),
        MixerVersion(r.MixerVersion), ConverterButton(r.ConverterButton) {}

  tovimo::ui::Button &cmdRecord, &cmdStop, &PauseButton, &cmdPlay, &cmdSaveAs;
  tovimo::ui::TextBox& txtStatus;
  tovimo::ui::Timer& tmrStatus;
  tovimo::ui::Button& MixerButton;
  tovimo::ui::OptionGroup& MixerVersion;
  tovimo::ui::Button& ConverterButton;
};

}  // namespace support
