#pragma once
// The second announcement rotation's controls as the tests reach them; the frame keeps them from every other part.
#include "bot/Announcements2Frame.h"

namespace support {

class Announcements2FrameControls {
 public:
  explicit Announcements2FrameControls(bot::Announcements2Frame& f)
      : Announcements2Enabled(f.Announcements2Enabled),
        Announcements2CategoryChooser(f.Announcements2CategoryChooser), Announcement2Ids(f.Announcement2Ids),
        Announcement2Text(f.Announcement2Text), Announcements2Slider(f.Announcements2Slider),
        Announcements2Interval(f.Announcements2Interval) {}

  tovimo::ui::CheckBox& Announcements2Enabled;
  tovimo::ui::ComboBox& Announcements2CategoryChooser;
  tovimo::ui::ListBox& Announcement2Ids;
  tovimo::ui::RichTextBox& Announcement2Text;
  tovimo::ui::Slider& Announcements2Slider;
  tovimo::ui::TextBox& Announcements2Interval;
};

}  // namespace support
