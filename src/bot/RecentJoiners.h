#pragma once
// The nicks that joined the room, each once, in the order first seen: the newest kKept of them. A flood of
// clones, each under a nick of its own, must neither grow the program nor make each join dearer; a nick is looked
// up by its key (NickComparison.h) in a hash set.
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

namespace bot {

class RecentJoiners {
 public:
  static constexpr std::size_t kKept = 1000;

  // True when no nick kept is the same as nick: it is then kept, the newest, and the oldest is forgotten once
  // more than kKept are kept.
  bool Add(const std::wstring& nick);
  std::size_t size() const { return order_.size(); }
  // Oldest first.
  std::vector<std::wstring> Nicks() const;

 private:
  struct Joiner {
    std::wstring nick, key;
  };
  std::deque<Joiner> order_;
  std::unordered_set<std::wstring> keys_;
};

}  // namespace bot
