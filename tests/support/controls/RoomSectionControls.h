#pragma once
// The main window's room section's controls as the tests reach them; the section keeps them from every other part.
#include <array>

#include "shell/RoomControls.h"

namespace support {

class RoomSectionControls {
 public:
  explicit RoomSectionControls(shell::RoomControls& r)
      : Command1(r.Command1), VoiceRoomsOption(r.VoiceRoomsOption), AlwaysOnTop(r.AlwaysOnTop),
        RoomNicks(r.RoomNicks), xpfhhtton14(r.xpfhhtton14), Command11(r.Command11),
        CurrentRoomLine(r.CurrentRoomLine), WhisperHeaderLine(r.WhisperHeaderLine) {}

  tovimo::ui::Button& Command1;
  tovimo::ui::OptionGroup& VoiceRoomsOption;
  tovimo::ui::CheckBox& AlwaysOnTop;
  tovimo::ui::ListBox& RoomNicks;
  std::array<tovimo::ui::Button, 17>& xpfhhtton14;
  tovimo::ui::Button& Command11;
  tovimo::ui::RichTextBox &CurrentRoomLine, &WhisperHeaderLine;
};

}  // namespace support
