#pragma once
// The media panel of the main window: the now-playing notice template and the converter's button.
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"

namespace media {

class MediaPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  tovimo::ui::RichTextBox NowPlayingTemplate;  // RichTextBox19(0)
  // Shows the audio and video converter.
  tovimo::ui::Button xpButton17;

 private:
  tovimo::ui::Form form_;
  tovimo::ui::Label templateLabel_;
};

}  // namespace media
