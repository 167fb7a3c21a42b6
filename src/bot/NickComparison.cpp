/*
 * Decides whether two nicks are the same by comparing their bridge keys instead of their
 * characters.
 */
#include "bot/NickComparison.h"

#include <algorithm>

namespace bot {

bool SameNick(std::wstring_view a, std::wstring_view b) {
  const std::wstring key = bridge::NickKey(a);
  // Without the empty check, two nicks with empty keys would count as the same.
  return !key.empty() && key == bridge::NickKey(b);
}

bool SentBy(const bridge::RoomMessage& message, std::wstring_view nick) {
  return bridge::HasNickKey(nick, message.senderKey);
}

bool ListHoldsNick(const std::vector<std::wstring>& list, std::wstring_view nick) {
  return std::ranges::any_of(list, [&](const std::wstring& entry) { return SameNick(entry, nick); });
}

}  // namespace bot
