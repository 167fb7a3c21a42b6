#pragma once
// A room's history box as it is read from outside: how long its text is, and any stretch of it.
#include <cstdint>
#include <optional>
#include <string>

namespace bridge {

class HistoryText {
 public:
  virtual ~HistoryText() = default;
  // Which box this is: another value is another box (another room, or the room opened anew).
  virtual std::uintptr_t Identity() const = 0;
  // Characters in the box, each paragraph end counted once.
  virtual long Length() = 0;
  // Characters from (included) to to (excluded), paragraph ends among them; nothing when they cannot be read.
  virtual std::optional<std::wstring> Text(long from, long to) = 0;
};

}  // namespace bridge
