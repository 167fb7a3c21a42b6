#pragma once
// Reading a room's history box in the client's process: its length and any stretch of its text, as the
// client holds it (UTF-16), so that the bot reads whole messages (bridge/roomtext/RoomMessageReader.h).
#include <windows.h>

#include <memory>
#include <string_view>

#include "bridge/client/RemoteMemory.h"
#include "bridge/roomtext/HistoryText.h"

namespace bridge {

class ClientHistoryText : public HistoryText {
 public:
  // Follows box from now on; null follows none.
  void Attach(HWND box);
  HWND box() const { return box_; }

  std::uintptr_t Identity() const override { return reinterpret_cast<std::uintptr_t>(box_); }
  // One EM_GETTEXTLENGTHEX with precise characters, each paragraph end once (no CRLF): the positions
  // EM_GETTEXTRANGE takes. One call cannot be torn by an append, and the box answers it without walking its text.
  long Length() override;
  // Through EM_GETTEXTRANGE into memory of the client's process: the characters as the box holds them.
  std::optional<std::wstring> Text(long from, long to) override;

 private:
  HWND box_ = nullptr;
  std::unique_ptr<RemoteProcess> process_;
  // The length query's record, written once in the client's memory for the box followed (released before the
  // process handle it was made with).
  std::unique_ptr<RemoteBlock> lengthQuery_;
};

// The history box of the room titled chooserText, both room layouts; null when there is none.
HWND FindRoomHistory(std::wstring_view chooserText);

}  // namespace bridge
