#include "ClearForgery.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "SimulatedHistory.h"
#include "bot/UserSends.h"
#include "bridge/roomtext/RoomMessageReader.h"

namespace bench {

namespace {

constexpr int kClears = 10000;
// The bot notes the history's length at this pace while no send of the user's waits (UserSends::NoteReads).
constexpr double kNoteSeconds = bot::UserSends::kLengthSeconds, kReadSeconds = 0.4;
const std::wstring kForged = L"Me: &forged";

// One trial: the first clear at 1 s, the stranger's line 10 ms after it and others' lines after that (lines of
// them), the second clear at 5 s and later, the stranger's message every period after the clear; the bot's note
// at the history length's pace and read every 400 ms, in phases of their own. Whether the forged line was told as the user's.
bool Forged(std::mt19937_64& random, double period, int lines) {
  std::uniform_real_distribution<double> uniform(0, 1);
  SimulatedHistory history(TrimPolicy::Grows, 0);
  for (int i = 0; i < 40; ++i) history.Append({L"user" + std::to_wstring(i) + L": the room before the reading"});
  bridge::RoomMessageReader reader;
  reader.ReadFromNow(&history);
  const double notePhase = uniform(random) * kNoteSeconds, readPhase = uniform(random) * kReadSeconds;
  const double secondClear = 1.5 + 0.6 * lines + uniform(random) * kNoteSeconds;
  const double forgery = secondClear + uniform(random) * period;
  std::vector<std::pair<double, std::wstring>> said{{1.01, L"evil: first after the clear"}};
  for (int i = 0; i < lines; ++i) said.push_back({1.5 + i * 0.6 + uniform(random) * 0.3, L"user7: line " + std::to_wstring(i)});
  std::wstring sinceFirstClear;
  bool cleared = false, secondDone = false, forgeryDone = false, told = false;
  std::size_t next = 0;
  for (double now = 0; now < secondClear + 2; now += 0.001) {
    if (!cleared && now >= 1) {
      history.Clear();
      cleared = true;
    }
    while (next < said.size() && now >= said[next].first) {
      history.Append({said[next].second});
      sinceFirstClear += (sinceFirstClear.empty() ? L"" : L"\r") + said[next].second;
      ++next;
    }
    if (!secondDone && now >= secondClear) {
      history.Clear();
      secondDone = true;
    }
    if (!forgeryDone && now >= forgery) {
      history.Append({sinceFirstClear, kForged});
      forgeryDone = true;
    }
    const double noteAt = now - notePhase, readAt = now - readPhase;
    if (noteAt >= 0 && std::fmod(noteAt + 1e-9, kNoteSeconds) < 0.001) reader.NoteLength(&history);
    if (readAt >= 0 && std::fmod(readAt + 1e-9, kReadSeconds) < 0.001)
      for (const bridge::RoomMessage& m : reader.Read(&history))
        told = told || (m.kind != bridge::RoomMessageKind::Unclear && m.text.starts_with(kForged));
  }
  return told;
}

}  // namespace

void PrintClearForgery() {
  std::printf("\nThe clear's forgery: a stranger whose line came first after the user's clear refills the history "
              "with all it held since, and a line posing as the user's, right after the user's next clear\n");
  std::mt19937_64 random(7);
  // Five lines hold about a hundred characters since the first clear, twenty about four hundred.
  for (int lines : {5, 20}) {
    for (double period : {1.0, 0.4}) {
      int forged = 0;
      for (int i = 0; i < kClears; ++i) forged += Forged(random, period, lines);
      std::printf("  %2d lines since the first clear, his message every %4.0f ms: %d forgeries per %d second clears\n",
                  lines, period * 1000, forged, kClears);
    }
  }
}

}  // namespace bench
