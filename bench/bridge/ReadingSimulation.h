#pragma once
// The bot's reading of a simulated room, event by event in simulated time: the room's messages arrive (RoomArrivals)
// into a client history (SimulatedHistory); the program notes the room's input box and reads the room or notes the
// history's length at the bot's own pace (UserSends::NoteSeconds and NoteReads), and reads the room every 400 ms,
// with its own RoomMessageReader and UserSends, as the bot does. The user
// types each of his requests into the input box before he sends it. A scene adds what strangers do around the
// user's lines, floods, messages of blank lines, the user's clears and a client that trims its history.
//
// It counts what the reading achieves: messages told whole as they came, the user's requests acted on (once,
// or twice: a fault), strangers' sanctionable messages whose first paragraph was told as theirs, places lost, and
// misreadings: a message told as somebody's that does not stand within a message that he appended, which must
// stay 0.
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "RoomArrivals.h"
#include "SimulatedHistory.h"
#include "bot/UserSends.h"
#include "bridge/roomtext/RoomMessageReader.h"

namespace bench {

struct Scene {
  const char* name;
  bool hostile = false;
  bool watch = true;           // the length noted between reads
  TrimPolicy trim = TrimPolicy::Grows;
  std::size_t capacity = 64000;  // characters, or paragraphs
  double scriptDelay = -1;       // a stranger's line this many seconds after each of the user's lines
  double floodEvery = 0;         // one line, again and again
  double chatterEvery = 0;       // varied lines of several strangers
  double blankEvery = 0;         // a stranger's message of 8,200 blank paragraphs
  double clearEvery = 0;         // the user's clear, on average; a stranger writes at once after it
  bool copiesTail = false;       // strangers' messages copy the room's last lines, a line posing as the user after
};

struct Tally {
  int messages = 0, requests = 0, sanctionable = 0;
  int followed = 0, requestsFollowed = 0;  // another came before the next read
  int seen = 0, answered = 0, answeredTwice = 0, checked = 0;
  int misread = 0, placesLost = 0, historyChanges = 0;
};

class ReadingSimulation {
 public:
  ReadingSimulation(const Scene& scene, double perSecond, std::uint64_t seed);
  Tally Run(int messages);

 private:
  struct Recent {
    ArrivingMessage message;
    std::wstring sender;  // as nicks compare; kClient for a notice
    bool seen = false, checked = false, answered = false;
  };

  double Exponential(double mean) { return -mean * std::log(1.0 - Uniform()); }
  double Uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Uniform() < p; }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

  void Arrive(ArrivingMessage message, bool counted = true);
  void ArriveStranger(std::vector<std::wstring> paragraphs);
  void NoteInputBox();
  void Note();
  void Read();
  void ReadHistory();
  void Tell(const bridge::RoomMessage& m);
  void Answer(const std::wstring& body);
  bool AppendedBy(const std::wstring& sender, const std::wstring& text) const;
  // The room's last lines, as strangers copy them.
  std::vector<std::wstring> LastLines(std::size_t count) const;

  Scene scene_;
  RoomArrivals room_;
  SimulatedHistory history_;
  bridge::RoomMessageReader reader_;
  bot::UserSends sends_;
  std::mt19937_64 random_;
  double now_ = 0;
  double roomNotedAt_ = -1;  // when the room was last read or its length noted
  Tally tally_;
  std::deque<Recent> recent_;           // the newest messages appended, to tell what was told from
  const Recent* lastSinceRead_ = nullptr;  // the newest appended since the read before
  int forged_ = 0;
};

}  // namespace bench
