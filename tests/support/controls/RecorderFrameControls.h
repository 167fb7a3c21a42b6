#pragma once
// The sound recorder's controls as the tests reach them; the recorder keeps them from every other part.
#include "media/RecorderFrame.h"

namespace support {

class RecorderFrameControls {
 public:
  explicit RecorderFrameControls(media::RecorderFrame& r)
      : cmdRecord(r.cmdRecord), cmdStop(r.cmdStop), xpButton16(r.xpButton16), cmdPlay(r.cmdPlay),
        cmdSaveAs(r.cmdSaveAs), txtStatus(r.txtStatus), tmrStatus(r.tmrStatus), cm56(r.cm56),
        xpOption1(r.xpOption1), xpButton17(r.xpButton17) {}

  tovimo::ui::Button &cmdRecord, &cmdStop, &xpButton16, &cmdPlay, &cmdSaveAs;
  tovimo::ui::TextBox& txtStatus;
  tovimo::ui::Timer& tmrStatus;
  tovimo::ui::Button& cm56;
  tovimo::ui::OptionGroup& xpOption1;
  tovimo::ui::Button& xpButton17;  // the converter button
};

}  // namespace support
