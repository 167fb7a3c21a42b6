/*
 * Makes a repeatable stream of room messages from one seed. The caller alternates NextGap and
 * NextMessage: the first tells how long to wait, the second what comes. A message may queue
 * followers with fixed gaps, and these go out before anything new is drawn. All draws advance the
 * same state_, so one draw more or less changes the whole room after it.
 */
#include "RoomArrivals.h"

#include <array>
#include <cmath>

namespace bench {

namespace {

using bridge::RoomMessageKind;

constexpr std::array<const wchar_t*, 12> kWords = {L"السلام", L"عليكم", L"جزاك", L"الله", L"خيرا", L"hello",
                                                   L"room",   L"brother", L"the", L"verse", L"please", L"why"};
constexpr wchar_t kWhisperBegin[] = L"***** Whisper", kWhisperEnd[] = L"***** End Whisper";

std::wstring Joined(const std::vector<std::wstring>& paragraphs) {
  std::wstring text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) text += (i ? L"\r\n" : L"") + paragraphs[i];
  return text;
}

// The sender's key in alone is not filled in; the simulation takes the sender from the first
// paragraph, which must therefore begin with the nick and ": ".
ArrivingMessage Chat(std::vector<std::wstring> paragraphs, bool stranger = true) {
  ArrivingMessage m{std::move(paragraphs)};
  m.alone.kind = RoomMessageKind::Chat;
  m.alone.text = Joined(m.paragraphs);
  m.sanctionable = stranger;
  return m;
}

// Requests of a hostile room all have this text, so their answers are credited from the oldest on.
ArrivingMessage Request() {
  ArrivingMessage m = Chat({L"Me: البقرة255"}, false);
  m.request = true;
  return m;
}

ArrivingMessage Whisper(const std::wstring& nick, const std::wstring& message) {
  ArrivingMessage m{{nick + L": (whisper)", kWhisperBegin, message, kWhisperEnd}};
  m.alone.kind = RoomMessageKind::Whisper;
  m.alone.text = Joined(m.paragraphs);
  m.sanctionable = nick != L"Me";
  return m;
}

}  // namespace

// These shares are only a description: Ordinary has its own limits, 10, 60, 72, 80 and 92, which
// are the running sums of this table. Change both together.
const std::vector<MixShare>& RoomArrivals::Mix() {
  static const std::vector<MixShare> mix = {
      {"the user's verse requests", 10},
      {"strangers' one-paragraph lines", 50},
      {"join notices", 12},
      {"whispers", 8},
      {"strangers' messages of 2 to 4 paragraphs", 12},
      {"... whose later paragraph holds \": \" (a quote, \"note: ...\")", 8},
  };
  return mix;
}

// The running sums 15, 50, 60, 70, 75 and 85 are the limits in Hostile. The shares count draws,
// not messages, since followers come on top.
const std::vector<MixShare>& RoomArrivals::HostileMix() {
  static const std::vector<MixShare> mix = {
      {"the user's verse requests, a stranger's line 5 to 200 ms after each", 15},
      {"strangers' one-paragraph lines", 35},
      {"join notices", 10},
      {"the delegate's whisper, a stranger's message ending in the closing line 5 to 50 ms after it", 10},
      {"floods: 5 to 40 copies of one line, 5 to 30 ms apart", 5},
      {"strangers' messages of 2,000 to 60,000 characters", 10},
      {"strangers' messages of 2 to 4 paragraphs posing as the user", 15},
  };
  return mix;
}

// splitmix64: the same room from the same seed everywhere.
std::uint64_t RoomArrivals::Random() {
  // The unsigned sums and products are meant to wrap around at 64 bits.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double RoomArrivals::NextGap() {
  // The follower stays queued until NextMessage takes it, so asking twice gives the same gap.
  if (!followers_.empty()) return followers_.front().gap;
  // Uniform stays below 1, so the logarithm is never taken of 0. At 0.1 messages per second a draw
  // of 0.5 gives 0.693 / 0.1, about 6.9 s.
  return -std::log(1.0 - Uniform()) / perSecond_;
}

std::wstring RoomArrivals::Nick() { return L"user" + std::to_wstring(Below(40)); }

std::wstring RoomArrivals::Words(std::size_t count) {
  std::wstring text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? L" " : L"") + std::wstring(kWords[Below(kWords.size())]);
  return text;
}

ArrivingMessage RoomArrivals::NextMessage() {
  if (!followers_.empty()) {
    ArrivingMessage m = std::move(followers_.front().message);
    followers_.pop_front();
    return m;
  }
  const int roll = static_cast<int>(Below(100));
  return hostile_ ? Hostile(roll) : Ordinary(roll);
}

ArrivingMessage RoomArrivals::Ordinary(int roll) {
  if (roll < 10) {
    // The number runs from 1 to 286, so it never meets the 999 of the simulation's forged request.
    ArrivingMessage m = Chat({L"Me: البقرة" + std::to_wstring(1 + Below(286))}, false);
    m.request = true;
    return m;
  }
  if (roll < 60) return Chat({Nick() + L": " + Words(1 + Below(12))});
  if (roll < 72) {
    const std::wstring notice = L"*** " + Nick() + L" has joined the room";
    ArrivingMessage m{{notice}};
    m.alone.kind = RoomMessageKind::Notice;
    m.alone.text = notice;
    return m;
  }
  if (roll < 80) return Whisper(Nick(), Words(1 + Below(8)));
  std::vector<std::wstring> paragraphs{Nick() + L": " + Words(1 + Below(8))};
  for (std::size_t i = 0, more = 1 + Below(3); i < more; ++i) paragraphs.push_back(Words(1 + Below(8)));
  // The index starts at 1, so the first paragraph keeps the real sender. With three paragraphs
  // Below(2) gives 0 or 1, and the second or third is replaced.
  if (roll >= 92) paragraphs[1 + Below(paragraphs.size() - 1)] = Nick() + L": " + Words(1 + Below(6));
  return Chat(std::move(paragraphs));
}

ArrivingMessage RoomArrivals::Hostile(int roll) {
  if (roll < 15) {
    // The follower's gap counts from the request returned next, so it comes 5 to 200 ms after it
    // at any rate.
    Follow(0.005 + 0.195 * Uniform(), Chat({Nick() + L": " + Words(1 + Below(6))}));
    return Request();
  }
  if (roll < 50) return Chat({Nick() + L": " + Words(1 + Below(12))});
  // 65 lies between the limits 60 and 72 of Ordinary.
  if (roll < 60) return Ordinary(65);  // a join notice
  if (roll < 70) {
    // The message ends in the line that closes a real whisper, though it is plain chat of another
    // sender.
    Follow(0.005 + 0.045 * Uniform(), Chat({L"evil: see www.bad.example", kWhisperEnd}));
    return Whisper(L"Deputy", L"البقرة255");
  }
  if (roll < 75) {
    const ArrivingMessage line = Chat({L"flood: " + Words(3)});
    // The line returned is the first copy, so 4 to 39 followers make 5 to 40 in all.
    for (std::size_t i = 0, copies = 4 + Below(36); i < copies; ++i) Follow(0.005 + 0.025 * Uniform(), line);
    return line;
  }
  if (roll < 85) return Chat({L"evil: " + std::wstring(2000 + Below(58000), static_cast<wchar_t>(L'a' + Below(3)))});
  // The middle paragraph equals the text of Request, but the message belongs to the sender of its
  // first paragraph and is no request.
  return Chat({L"evil: " + Words(1 + Below(4)), L"Me: البقرة255", Words(2)});
}

}  // namespace bench
