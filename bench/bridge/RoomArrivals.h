#pragma once
// The messages of a simulated room and when they come: a seeded mix of what a busy room shows (the user's
// requests, strangers' lines, join notices, whispers, messages of several paragraphs), arriving at random as
// independent events at a mean rate (a Poisson stream).
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/roomtext/RoomMessage.h"

namespace bench {

struct ArrivingMessage {
  std::vector<std::wstring> paragraphs;
  // How the room reading tells it when it comes alone in a read.
  bridge::RoomMessage alone;
  bool request = false;  // the user's verse request
};

// One kind of message and its share of the room, in percent.
struct MixShare {
  const char* what;
  int percent;
};

class RoomArrivals {
 public:
  RoomArrivals(std::uint64_t seed, double perSecond) : state_(seed), perSecond_(perSecond) {}
  // Seconds until the next message.
  double NextGap();
  ArrivingMessage NextMessage();

  static const std::vector<MixShare>& Mix();

 private:
  std::uint64_t Random();
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Random() % n); }
  std::wstring Nick();
  std::wstring Words(std::size_t count);

  std::uint64_t state_;
  double perSecond_;
};

}  // namespace bench
