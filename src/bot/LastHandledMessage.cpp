/*
 * Recognises an immediate repeat of one remembered message by its serial, text and sender: after
 * 7, only serial 8 can match.
 */
#include "bot/LastHandledMessage.h"

#include "bot/NickComparison.h"

namespace bot {

void LastHandledMessage::Remember(const ActedMessage& acted) {
  serial_ = acted.message.serial;
  sender_ = acted.message.sender;
  body_ = acted.body;
}

bool LastHandledMessage::RepeatedBy(const ActedMessage& acted) const {
  return serial_ != 0 && acted.message.serial == serial_ + 1 && acted.body == body_ &&
         SameNick(acted.message.sender, sender_);
}

}  // namespace bot
