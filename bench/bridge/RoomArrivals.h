#pragma once
// The messages of a simulated room and when they come: a seeded mix of what a busy room shows (the user's
// requests, strangers' lines, join notices, whispers, messages of several paragraphs), arriving at random as
// independent events at a mean rate (a Poisson stream). A hostile room adds strangers who write right after the
// user, a whisper followed at once by a stranger's message that ends in a whisper's closing line, floods of one
// line and long messages.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "bridge/roomtext/RoomMessage.h"

namespace bench {

struct ArrivingMessage {
  std::vector<std::wstring> paragraphs;
  // How the room reading tells it when it comes alone between two notes.
  bridge::RoomMessage alone = {};
  bool request = false;       // the user's verse request
  bool sanctionable = false;  // a stranger's line or whisper: its sender may deserve a sanction
};

// One kind of message and its share of the room, in percent.
struct MixShare {
  const char* what;
  int percent;
};

class RoomArrivals {
 public:
  RoomArrivals(std::uint64_t seed, double perSecond, bool hostile = false)
      : state_(seed), perSecond_(perSecond), hostile_(hostile) {}
  // Seconds until the next message.
  double NextGap();
  ArrivingMessage NextMessage();

  static const std::vector<MixShare>& Mix();
  static const std::vector<MixShare>& HostileMix();

 private:
  struct Follower {
    double gap;
    ArrivingMessage message;
  };
  std::uint64_t Random();
  double Uniform() { return static_cast<double>(Random() >> 11) * 0x1.0p-53; }  // [0, 1)
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Random() % n); }
  std::wstring Nick();
  std::wstring Words(std::size_t count);
  ArrivingMessage Ordinary(int roll);
  ArrivingMessage Hostile(int roll);
  // A message that comes gap seconds after the one before, whatever the rate.
  void Follow(double gap, ArrivingMessage message) { followers_.push_back({gap, std::move(message)}); }

  std::uint64_t state_;
  double perSecond_;
  bool hostile_;
  std::deque<Follower> followers_;
};

}  // namespace bench
