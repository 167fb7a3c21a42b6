/*
 * Keeps a queue for order and a hash set for lookup, which must hold the same keys.
 */
#include "bot/RecentJoiners.h"

#include "bridge/roomtext/NickKey.h"

namespace bot {

bool RecentJoiners::Add(const std::wstring& nick) {
  std::wstring key = bridge::NickKey(nick);
  // The insert both tests for and records the key.
  if (key.empty() || !keys_.insert(key).second) return false;
  order_.push_back({nick, std::move(key)});
  if (order_.size() > kKept) {
    // Erased before the pop, which destroys the key it reads.
    keys_.erase(order_.front().key);
    order_.pop_front();
  }
  return true;
}

std::vector<std::wstring> RecentJoiners::Nicks() const {
  std::vector<std::wstring> nicks;
  nicks.reserve(order_.size());
  for (const Joiner& joiner : order_) nicks.push_back(joiner.nick);
  return nicks;
}

}  // namespace bot
