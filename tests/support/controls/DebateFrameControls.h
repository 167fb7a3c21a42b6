#pragma once
// The debate countdown's controls as the tests reach them; the frame keeps them from every other part.
#include "bot/DebateFrame.h"

namespace support {

class DebateFrameControls {
 public:
  explicit DebateFrameControls(bot::DebateFrame& f)
      : DebaterName(f.DebaterName), DebateHours(f.DebateHours), DebateMinutes(f.DebateMinutes),
        DebateSeconds(f.DebateSeconds), DebatePostInterval(f.DebatePostInterval), xpButton32(f.xpButton32),
        xpButton33(f.xpButton33), xpButton50(f.xpButton50), xpButton34(f.xpButton34), DebateTimer(f.DebateTimer) {}

  tovimo::ui::TextBox &DebaterName, &DebateHours, &DebateMinutes, &DebateSeconds, &DebatePostInterval;
  tovimo::ui::Button &xpButton32, &xpButton33, &xpButton50, &xpButton34;  // start, pause, stop, post now
  tovimo::ui::Timer& DebateTimer;
};

}  // namespace support
