#pragma once
// A client's history box, simulated for the room reading's bench: each message appended whole, its paragraphs
// each ended by CR as the client's rich edit ends them, and the oldest lines trimmed away the way a client that
// limits its history might do it.
#include <cstddef>
#include <string>
#include <vector>

#include "bridge/roomtext/HistoryText.h"

namespace bench {

enum class TrimPolicy {
  Grows,          // never trims
  OldestLines,    // once past its capacity, each append drops the oldest lines until it fits again
  OldestHalf,     // once past its capacity, drops its oldest lines down to half of it
  OldestParagraphs,  // keeps capacity paragraphs: each append drops as many of the oldest as it brings past that
};

class SimulatedHistory : public bridge::HistoryText {
 public:
  SimulatedHistory(TrimPolicy policy, std::size_t capacity) : policy_(policy), capacity_(capacity) {}
  // One message, its paragraphs without their ends, and the trim that comes with it, in one go.
  void Append(const std::vector<std::wstring>& paragraphs);
  // The user clears the history.
  void Clear() {
    text_.clear();
    paragraphs_ = 0;
  }
  // The next length read gives position instead, as a read of three calls torn by an append between them did.
  void TearNextLength(long position) { torn_ = position; }
  // Where the newest message begins.
  long NewestStart() const { return newestStart_; }

  std::uintptr_t Identity() const override { return 1; }
  long Length() override;
  std::optional<std::wstring> Text(long from, long to) override { return text_.substr(from, to - from); }

 private:
  void DropOldestLinesDownTo(std::size_t length);

  TrimPolicy policy_;
  std::size_t capacity_;
  std::wstring text_;
  long newestStart_ = 0;
  long torn_ = -1;
  std::size_t paragraphs_ = 0;
};

}  // namespace bench
