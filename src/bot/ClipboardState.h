#pragma once
// The clipboard as a note of the room's input box sees it. A box emptied while the client's own process set the
// clipboard was cut, not sent; a clipboard another program set (a clipboard manager, a remote desktop's clipboard)
// cuts nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace bot {

struct ClipboardState {
  std::uint32_t sequence = 0;  // changes with every change of the clipboard's contents
  bool setByClient = false;    // its owner is a window of the client's process
};

// The clipboard's text as it stands (nothing: none, or it cannot be read), asked only where a change by another
// program fell beside an emptied box.
using ClipboardTextReader = std::function<std::optional<std::wstring>()>;

}  // namespace bot
