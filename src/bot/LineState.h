#pragma once
// The bot loop's line state. LineMessage holds lower-case text only: every write lower-cases. A message is
// handled as the message it is, not as its text: the state knows which message LineSender and LineMessage were
// taken from, and which one was handled last.
#include <cstdint>
#include <functional>
#include <string>

namespace bot {

class LineState {
 public:
  std::wstring LineSender;
  std::wstring JoinedNick;

  const std::wstring& LineMessage() const { return lineMessage_; }
  void SetLineMessage(const std::wstring& text);

  // The message (its reading serial) that LineSender and LineMessage come from; 0 before the first.
  std::uint64_t MessageSerial = 0;
  // Whether that message is handled: a step that acts on a message acts on it once.
  bool MessageHandled() const { return MessageSerial == handled_.serial; }
  void MarkMessageHandled();
  // Whether the current message, which came right after the one handled last, is its sender saying the same
  // text again: that is no new request.
  bool RepeatsHandledMessage() const;

  // Appends one line (sender, message) to the room log; set by the panel that shows it.
  std::function<void(const std::wstring& sender, const std::wstring& message)> onMirrorLine;
  // Shows the current message in the room log.
  void MirrorMessage() const;

 private:
  struct Handled {
    std::uint64_t serial = 0;
    std::wstring sender, message;
  };
  std::wstring lineMessage_;
  Handled handled_;
};

}  // namespace bot
