#pragma once
// The main window's room section's controls as the tests reach them; the section keeps them from every other part.
#include <array>

#include "shell/RoomControls.h"

namespace support {

class RoomSectionControls {
 public:
  explicit RoomSectionControls(shell::RoomControls& r)
      : RefreshRoomsButton(r.RefreshRoomsButton), VoiceRoomsOption(r.VoiceRoomsOption), AlwaysOnTop(r.AlwaysOnTop),
        RoomNicks(r.RoomNicks), RoomButtons(r.RoomButtons), ToggleVisitorsButton(r.ToggleVisitorsButton) {}

  tovimo::ui::Button& RefreshRoomsButton;
  tovimo::ui::OptionGroup& VoiceRoomsOption;
  tovimo::ui::CheckBox& AlwaysOnTop;
  tovimo::ui::ListBox& RoomNicks;
  std::array<tovimo::ui::Button, 17>& RoomButtons;
  tovimo::ui::Button& ToggleVisitorsButton;
};

}  // namespace support
