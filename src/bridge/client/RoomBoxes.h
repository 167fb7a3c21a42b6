#pragma once
// A room's input box and history box as the room bot reads them, found once and kept while they stand. Finding them
// walks the client's chain of child windows, a system call a step (a call to the wineserver under Wine): at the room
// bot's pace that costs the program more than reading the boxes. Kept boxes cost one check a use: both are still
// windows (a room that closes takes them with it, and a room opened again under its title has boxes of its own);
// anything else finds them again.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "bridge/client/RoomLines.h"

namespace bridge {

class RoomBoxes {
 public:
  // The boxes of the room titled chooserText, as kept or found again; null where there is none.
  void Follow(std::wstring_view chooserText);
  HWND input() const { return input_; }
  HWND history() const { return history_; }

  // The history of the room titled chooserText; null where there is none.
  HistoryText* History(std::wstring_view chooserText);
  // The text of its input box; nothing where it cannot be found or read.
  std::optional<std::wstring> InputText(std::wstring_view chooserText);
  // Whether a window of the process of the input box followed last set the clipboard last (a cut of the client's
  // own). Costs the client no message.
  bool ClipboardSetByClient() const;

 private:
  bool Standing(std::wstring_view chooserText) const;

  std::wstring title_;
  HWND input_ = nullptr;
  HWND history_ = nullptr;
  ClientHistoryText historyText_;
};

}  // namespace bridge
