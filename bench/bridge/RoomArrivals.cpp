#include "RoomArrivals.h"

#include <array>
#include <cmath>

namespace bench {

namespace {

using bridge::RoomMessageKind;

constexpr std::array<const wchar_t*, 12> kWords = {L"السلام", L"عليكم", L"جزاك", L"الله", L"خيرا", L"hello",
                                                   L"room",   L"brother", L"the", L"verse", L"please", L"why"};

std::wstring Joined(const std::vector<std::wstring>& paragraphs, std::size_t first, std::size_t last) {
  std::wstring text;
  for (std::size_t i = first; i <= last; ++i) text += (i > first ? L"\r\n" : L"") + paragraphs[i];
  return text;
}

ArrivingMessage Chat(std::vector<std::wstring> paragraphs) {
  ArrivingMessage m{std::move(paragraphs)};
  m.alone = {0, RoomMessageKind::Chat, Joined(m.paragraphs, 0, m.paragraphs.size() - 1)};
  return m;
}

}  // namespace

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

// splitmix64: the same room from the same seed everywhere.
std::uint64_t RoomArrivals::Random() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double RoomArrivals::NextGap() {
  const double uniform = static_cast<double>(Random() >> 11) * 0x1.0p-53;  // [0, 1)
  return -std::log(1.0 - uniform) / perSecond_;
}

std::wstring RoomArrivals::Nick() { return L"user" + std::to_wstring(Below(40)); }

std::wstring RoomArrivals::Words(std::size_t count) {
  std::wstring text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? L" " : L"") + std::wstring(kWords[Below(kWords.size())]);
  return text;
}

ArrivingMessage RoomArrivals::NextMessage() {
  const int roll = static_cast<int>(Below(100));
  if (roll < 10) {
    ArrivingMessage m = Chat({L"Me: البقرة" + std::to_wstring(1 + Below(286))});
    m.request = true;
    return m;
  }
  if (roll < 60) return Chat({Nick() + L": " + Words(1 + Below(12))});
  if (roll < 72) {
    const std::wstring notice = L"*** " + Nick() + L" has joined the room";
    return {{notice}, {0, RoomMessageKind::Notice, notice}};
  }
  if (roll < 80) {
    const std::wstring header = Nick() + L": (whisper)", message = Words(1 + Below(8));
    return {{header, L"***** Whisper", message, L"***** End Whisper"}, {0, RoomMessageKind::Whisper, message, header}};
  }
  std::vector<std::wstring> paragraphs{Nick() + L": " + Words(1 + Below(8))};
  for (std::size_t i = 0, more = 1 + Below(3); i < more; ++i) paragraphs.push_back(Words(1 + Below(8)));
  if (roll >= 92) paragraphs[1 + Below(paragraphs.size() - 1)] = Nick() + L": " + Words(1 + Below(6));
  return Chat(std::move(paragraphs));
}

}  // namespace bench
