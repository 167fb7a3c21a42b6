#pragma once
// A room's input box and history box, found once and kept while they stand. Finding them walks the client's chain of
// child windows, a system call a step (a call to the wineserver under Wine): at the room bot's pace that costs the
// program more than reading the boxes. Kept boxes cost one check a use: both are still windows (a room that closes
// takes them with it, and a room opened again under its title has boxes of its own); anything else finds them again.
#include <windows.h>

#include <string>
#include <string_view>

namespace bridge {

class RoomBoxes {
 public:
  // The boxes of the room titled chooserText, as kept or found again; null where there is none.
  void Follow(std::wstring_view chooserText);
  HWND input() const { return input_; }
  HWND history() const { return history_; }

 private:
  bool Standing(std::wstring_view chooserText) const;

  std::wstring title_;
  HWND input_ = nullptr;
  HWND history_ = nullptr;
};

}  // namespace bridge
