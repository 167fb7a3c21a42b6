/*
 * Keeps the window handles of one room's input and history boxes and looks them up again once the
 * title changes or a box is gone. History and InputText go through Follow first, so they work on
 * the room asked for.
 */
#include "bridge/client/RoomBoxes.h"

#include "bridge/client/ClientWindows.h"
#include "bridge/client/ClipboardOwner.h"
#include "bridge/client/InputBoxText.h"

namespace bridge {

bool RoomBoxes::Standing(std::wstring_view chooserText) const {
  return input_ && history_ && chooserText == title_ && IsWindow(input_) && IsWindow(history_);
}

void RoomBoxes::Follow(std::wstring_view chooserText) {
  if (Standing(chooserText)) return;
  // The title is kept even when no box is found; the null handles make the next call search again.
  title_ = chooserText;
  const HWND room = FindRoomWindow(chooserText);
  input_ = FindRoomInputBox(room);
  history_ = FindRoomHistoryBox(room);
}

HistoryText* RoomBoxes::History(std::wstring_view chooserText) {
  Follow(chooserText);
  historyText_.Attach(history_);
  return historyText_.box() ? &historyText_ : nullptr;
}

std::optional<std::wstring> RoomBoxes::InputText(std::wstring_view chooserText) {
  Follow(chooserText);
  return ReadInputBoxText(input_);
}

// Uses the input box as last followed and does not look it up again.
bool RoomBoxes::ClipboardSetByClient() const { return ClipboardOwnedByProcessOf(input_); }

}  // namespace bridge
