#pragma once
// A flood of clones joining a room (ClockedRoom.h), with the user's verse request in the middle of it or right
// after it, and what the bot made of it. Half the clones' nicks turn a welcome read back as the user's line into
// his Qur'an search.
//
// The request comes at a note halfway between two ticks, after the joins of its millisecond: the program's posts,
// made in a tick, come back at once, 300 ms or 1.5 s later, never in that note. A line of the user's that comes
// in one note with a message after it, or with another line of his (a post of the program's), cannot be told
// apart from it; that is the reading's limit, not the bot's.
#include <algorithm>
#include <string>

#include "ClockedRoom.h"

namespace bot {

enum class RequestMoment { Middle, After };

struct CloneFloodSetup {
  int clones, gapMs, echoMs;
  bool welcome;
  RequestMoment request;
};

struct FloodFigures {
  int automaticPosts = 0;
  double automaticPostsPerSecond = 0;  // from the first automatic post to the last
  int mostAutomaticPostsInATick = 0;
  int skipped = 0;  // welcomes skipped to keep the pace
  int answerTicks = -1;  // the ticks after the request's own in which it was answered; -1: never
  int answers = 0;       // how often it was answered
  int dropped = 0;       // messages dropped unacted
  int runFromEchoes = 0;  // commands the program's own posts ran, read back
};

inline constexpr wchar_t kFloodRequest[] = L"Me: البقرة255";
inline constexpr wchar_t kFloodAnswer[] = L"verse البقرة255";

inline std::wstring CloneNick(int i) { return (i % 2 ? L"clone" : L"&الله") + std::to_wstring(i); }

// The first note halfway between two ticks at or after ms.
inline int NoteBetweenTicks(int ms) {
  constexpr int kHalfway = ClockedRoom::kTickMs / 2;
  return (ms + ClockedRoom::kTickMs - kHalfway - 1) / ClockedRoom::kTickMs * ClockedRoom::kTickMs + kHalfway;
}

// Whether a call of the bot is a command that no message of the flood asks for.
inline bool RunsACommand(const std::wstring& call) {
  if (call == kFloodAnswer) return false;
  for (const wchar_t* command : {L"search ", L"verse ", L"hadith ", L"bible ", L"target ", L"kick", L"dot"})
    if (call.starts_with(command)) return true;
  return false;
}

inline FloodFigures PlayCloneFlood(const CloneFloodSetup& setup) {
  constexpr int kStartMs = 1000, kAfterMs = 30000;
  ClockedRoom room(setup.echoMs);
  room.host.switches.WelcomeEnabled = setup.welcome;
  const int lastJoinMs = kStartMs + (setup.clones - 1) * setup.gapMs;
  const int requestMs = NoteBetweenTicks(setup.request == RequestMoment::Middle ? kStartMs + setup.clones / 2 * setup.gapMs
                                                                                : lastJoinMs + 1);
  for (int i = 0; i < setup.clones; ++i)
    room.At(kStartMs + i * setup.gapMs, L"*** " + CloneNick(i) + L" has joined the room");
  room.At(requestMs, kFloodRequest);
  room.PlayUntil(lastJoinMs + kAfterMs);

  FloodFigures figures;
  int firstPostMs = -1, lastPostMs = -1;
  for (const ClockedRoom::Tick& tick : room.ticks) {
    const int tickPosts =
        static_cast<int>(std::ranges::count_if(tick.calls, [](const std::wstring& c) { return c.starts_with(L"post "); }));
    figures.mostAutomaticPostsInATick = std::max(figures.mostAutomaticPostsInATick, tickPosts);
    if (tickPosts) {
      if (firstPostMs < 0) firstPostMs = tick.ms;
      lastPostMs = tick.ms;
      figures.automaticPosts += tickPosts;
    }
    figures.answers += static_cast<int>(std::ranges::count(tick.calls, std::wstring(kFloodAnswer)));
    figures.runFromEchoes += static_cast<int>(std::ranges::count_if(tick.calls, RunsACommand));
  }
  if (figures.automaticPosts)
    figures.automaticPostsPerSecond = figures.automaticPosts * 1000.0 / (lastPostMs - firstPostMs + ClockedRoom::kTickMs);
  const int answeredMs = room.FirstTickWith(kFloodAnswer);
  const int requestTickMs = (requestMs + ClockedRoom::kTickMs - 1) / ClockedRoom::kTickMs * ClockedRoom::kTickMs;
  if (answeredMs >= 0) figures.answerTicks = (answeredMs - requestTickMs) / ClockedRoom::kTickMs;
  figures.dropped = room.bot.messagesDropped();
  figures.skipped = room.bot.automaticPostsSkipped();
  return figures;
}

}  // namespace bot
