/*
 * Keeps messages in arrival order and trims the queue when it outgrows its bounds. Add appends at
 * the back and may trigger one trimming pass; Take removes from the front. characters_ must equal
 * the summed text sizes in waiting_, so whatever adds or removes a message adjusts it too.
 */
#include "bot/WaitingMessages.h"

#include <string>
#include <utility>

#include "bot/NickComparison.h"

namespace bot {

namespace {

// One message alone is never too long: it is acted on whatever its length.
bool OverBound(std::size_t count, std::size_t characters) {
  return count > WaitingMessages::kMessages || (count > 1 && characters > WaitingMessages::kCharacters);
}

}  // namespace

bool SaidByCommander(const bridge::RoomMessage& message, std::wstring_view delegate) {
  using Kind = bridge::RoomMessageKind;
  if (message.kind != Kind::Chat && message.kind != Kind::Whisper) return false;
  return message.byUser || SentBy(message, delegate);
}

void WaitingMessages::Add(ArrivedMessage arrived) {
  characters_ += arrived.message.text.size();
  waiting_.push_back(std::move(arrived));
  // The newcomer is already counted: with 64 commander lines waiting, a stranger's 65th message is
  // itself dropped.
  if (OverBound(waiting_.size(), characters_)) DropOldestDroppable();
}

std::optional<ArrivedMessage> WaitingMessages::Take() {
  if (waiting_.empty()) return std::nullopt;
  ArrivedMessage oldest = std::move(waiting_.front());
  waiting_.pop_front();
  characters_ -= oldest.message.text.size();
  return oldest;
}

void WaitingMessages::Clear() {
  waiting_.clear();
  characters_ = 0;
}

void WaitingMessages::DropOldestDroppable() {
  std::deque<ArrivedMessage> kept;
  std::size_t count = waiting_.size();
  for (ArrivedMessage& arrived : waiting_) {
    // Checked again after each drop, so 65 short messages lose just one.
    if (!arrived.commander && OverBound(count, characters_)) {
      --count;
      characters_ -= arrived.message.text.size();
      ++dropped_;
      continue;
    }
    kept.push_back(std::move(arrived));
  }
  waiting_ = std::move(kept);
}

}  // namespace bot
