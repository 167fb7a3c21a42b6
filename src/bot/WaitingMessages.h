#pragma once
// The messages read and not yet acted on, oldest first. A room that writes faster than the bot acts for long
// leaves at most kMessages of them waiting, or kCharacters of text: past that the oldest of the strangers'
// messages, the client's notices and the program's own posts read back are dropped unacted. The user's own
// lines and the delegate's are never dropped: they wait and are acted on in their turn, and a flood of joins
// holds them no longer than the bound's few ticks.
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "bridge/roomtext/RoomMessage.h"

namespace bot {

// How a message came to be acted on.
enum class Arrival {
  Told,         // as the reading told it
  OwnPostBack,  // a post of the program's own coming back, or a line of the user's already acted on: runs nothing
  UsersLine,    // a line of the user's own: each is a request of its own, however like the last
};

struct ArrivedMessage {
  bridge::RoomMessage message;
  Arrival arrival = Arrival::Told;
  bool commander = false;  // the user's own line or the delegate's: never dropped
};

// Whether message is a line or a whisper of the user or the delegate, by the sender the reading tells.
bool SaidByCommander(const bridge::RoomMessage& message, std::wstring_view delegate);

class WaitingMessages {
 public:
  static constexpr std::size_t kMessages = 64;
  static constexpr std::size_t kCharacters = 1 << 20;

  void Add(ArrivedMessage arrived);
  // The oldest, taken out; nothing when none waits.
  std::optional<ArrivedMessage> Take();
  void Clear();
  bool empty() const { return waiting_.empty(); }
  std::size_t size() const { return waiting_.size(); }
  int dropped() const { return dropped_; }

 private:
  void DropOldestDroppable();

  std::deque<ArrivedMessage> waiting_;
  std::size_t characters_ = 0;
  int dropped_ = 0;
};

}  // namespace bot
