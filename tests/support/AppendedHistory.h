#pragma once
// A room's history box for the window-free tests: each message appended whole, as the client appends it, every
// paragraph ending in CR as the client's rich edit ends it.
#include <cstdint>
#include <optional>
#include <string>

#include "bridge/roomtext/HistoryText.h"

namespace support {

class AppendedHistory : public bridge::HistoryText {
 public:
  std::wstring text;
  std::uintptr_t identity = 1;  // another value is another box
  bool unreadable = false;      // the box's text cannot be read for now
  // message: its paragraphs separated by CR.
  void Append(const std::wstring& message) { text += message + L"\r"; }

  std::uintptr_t Identity() const override { return identity; }
  long Length() override { return static_cast<long>(text.size()); }
  std::optional<std::wstring> Text(long from, long to) override {
    if (unreadable) return std::nullopt;
    return text.substr(from, to - from);
  }
};

}  // namespace support
