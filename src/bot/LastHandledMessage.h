#pragma once
// The message a step of the bot handled last: its sender saying the same text again right after it is no new
// request.
#include <cstdint>
#include <string>

#include "bot/ActedMessage.h"

namespace bot {

class LastHandledMessage {
 public:
  // Whether acted came right after the message handled last, from its sender, with the same text.
  bool RepeatedBy(const ActedMessage& acted) const;
  void Remember(const ActedMessage& acted);

 private:
  std::uint64_t serial_ = 0;  // 0: none yet
  std::wstring sender_, body_;
};

}  // namespace bot
