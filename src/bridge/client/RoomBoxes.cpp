#include "bridge/client/RoomBoxes.h"

#include "bridge/client/ClientWindows.h"

namespace bridge {

bool RoomBoxes::Standing(std::wstring_view chooserText) const {
  return input_ && history_ && chooserText == title_ && IsWindow(input_) && IsWindow(history_);
}

void RoomBoxes::Follow(std::wstring_view chooserText) {
  if (Standing(chooserText)) return;
  title_ = chooserText;
  const HWND room = FindRoomWindow(chooserText);
  input_ = FindRoomInputBox(room);
  history_ = FindRoomHistoryBox(room);
}

}  // namespace bridge
