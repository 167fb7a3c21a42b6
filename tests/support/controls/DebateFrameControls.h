#pragma once
// The debate countdown's controls as the tests reach them; the frame keeps them from every other part.
#include "bot/DebateFrame.h"

namespace support {

class DebateFrameControls {
 public:
  explicit DebateFrameControls(bot::DebateFrame& f)
      : DebaterName(f.DebaterName), DebateHours(f.DebateHours), DebateMinutes(f.DebateMinutes),
        DebateSeconds(f.DebateSeconds), DebatePostInterval(f.DebatePostInterval),
        StartDebateButton(f.StartDebateButton), PauseDebateButton(f.PauseDebateButton),
        StopDebateButton(f.StopDebateButton), PostRemainingTimeButton(f.PostRemainingTimeButton),
        DebateTimer(f.DebateTimer) {}

  tovimo::ui::TextBox &DebaterName, &DebateHours, &DebateMinutes, &DebateSeconds, &DebatePostInterval;
  tovimo::ui::Button &StartDebateButton, &PauseDebateButton, &StopDebateButton, &PostRemainingTimeButton;
  tovimo::ui::Timer& DebateTimer;
};

}  // namespace support
