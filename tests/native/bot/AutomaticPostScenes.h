#pragma once
// Floods of joins, of lines the bot replies to and of links, each message alone in its note, played against the
// bot on the clock its timers keep (ClockedRoom.h), the ticks on time or late as a busy window makes them, with
// the timed posts beside them or not; and the bot's own posts in them, by the tick they went in.
#include <algorithm>
#include <string>
#include <vector>

#include "ClockedRoom.h"
#include "bot/RemainingTimeNotice.h"

namespace bot {

// 100 to 300 ms late, in turn: two ticks may come 200 ms apart, and four within a second.
inline const std::vector<int> kLateTicks{300, 200, 150, 100, 250, 100, 300, 100};

struct AutomaticPostScene {
  const char* name;
  std::vector<int> tickLateMs;  // none: every tick on time
  bool joins = false, greetings = false, links = false, timed = false;
};

// The floods come from 1 s to 15 s, ten messages a second of each kind; the room is played to 27 s. Within it,
// the first announcement rotation posts at its 30th and 60th tick, the debate's time at once and every 10 s.
inline constexpr int kFloodFromMs = 1000, kFloodToMs = 15000, kSceneEndMs = 27000;
inline constexpr int kSceneAnnouncements = 2, kSceneDebateTimes = 3;

struct AutomaticPostFigures {
  std::vector<int> postMs;  // the ms of the tick of each automatic post
  int mostInATick = 0;
  int welcomes = 0, replies = 0, announcements = 0, debateTimes = 0, clearTexts = 0, sanctions = 0;
  int skipped = 0;               // welcomes and replies skipped to keep the pace
  int longestClearTextWait = 0;  // ticks from a sanction to the next clear text; -1: one never came

  // The least time between two posts; -1 with fewer than two.
  int LeastGapMs() const {
    int least = -1;
    for (std::size_t i = 1; i < postMs.size(); ++i)
      if (least < 0 || postMs[i] - postMs[i - 1] < least) least = postMs[i] - postMs[i - 1];
    return least;
  }
  // The most posts within any second, both ends included.
  int MostInASecond() const {
    long most = 0;
    for (int from : postMs) {
      const auto within = std::ranges::count_if(postMs, [&](int ms) { return ms >= from && ms <= from + 1000; });
      most = std::max(most, static_cast<long>(within));
    }
    return static_cast<int>(most);
  }
  // From the first post to the last.
  double PerSecond() const {
    return postMs.size() < 2 ? 0 : (postMs.size() - 1) * 1000.0 / (postMs.back() - postMs.front());
  }
};

inline bool IsAutomaticPost(const std::wstring& call) { return call.starts_with(L"post ") || call == L"clear text"; }

inline AutomaticPostFigures PlayAutomaticPostScene(const AutomaticPostScene& scene) {
  ClockedRoom room(0);
  room.tickLateMs = scene.tickLateMs;
  RecordingHost& host = room.host;
  host.switches.WelcomeEnabled = scene.joins;
  host.switches.OthersAutoReplyEnabled = scene.greetings;
  host.othersPairs = {{L"salam"}, {L"and you %u"}};
  host.switches.LinkSanctionEnabled = scene.links;
  host.switches.ClearTextAfterKick = scene.links;
  host.switches.Announcements1Enabled = scene.timed;
  host.interval = L"30";
  host.savedTexts = {L"A", L"B", L"C"};
  host.selectedSavedText = 0;
  if (scene.timed) host.debate = RunningDebate{L"Ulvane", L"00", L"05", L"09", L"10"};
  for (int i = 0, ms = kFloodFromMs; ms < kFloodToMs; ++i, ms += 100) {
    const std::wstring n = std::to_wstring(i);
    if (scene.joins) room.At(ms + 10, L"*** clone" + n + L" has joined the room");
    if (scene.greetings) room.At(ms + 10, L"user7: salam " + n);
    if (scene.links) room.At(ms + 60, L"Stranger: see www.site" + n + L".example");
  }
  room.PlayUntil(kSceneEndMs);

  const std::wstring debateTime = L"post " + ComposeRemainingTime(L"Ulvane", L"00", L"05", L"09").text;
  AutomaticPostFigures f;
  const std::vector<ClockedRoom::Tick>& ticks = room.ticks;
  for (std::size_t t = 0; t < ticks.size(); ++t) {
    const std::vector<std::wstring>& calls = ticks[t].calls;
    const auto posts = static_cast<int>(std::ranges::count_if(calls, IsAutomaticPost));
    f.mostInATick = std::max(f.mostInATick, posts);
    f.postMs.insert(f.postMs.end(), posts, ticks[t].ms);
    for (const std::wstring& call : calls) {
      f.welcomes += call.starts_with(L"post welcome ");
      f.replies += call.starts_with(L"post and you ");
      f.announcements += call == L"post A" || call == L"post B" || call == L"post C";
      f.debateTimes += call == debateTime;
      f.clearTexts += call == L"clear text";
    }
    if (std::ranges::count(calls, L"dot") == 0) continue;
    ++f.sanctions;
    std::size_t cleared = t;
    while (cleared < ticks.size() && std::ranges::count(ticks[cleared].calls, L"clear text") == 0) ++cleared;
    const int wait = cleared == ticks.size() ? -1 : static_cast<int>(cleared - t);
    if (f.longestClearTextWait >= 0) f.longestClearTextWait = wait < 0 ? -1 : std::max(f.longestClearTextWait, wait);
  }
  f.skipped = room.bot.automaticPostsSkipped();
  return f;
}

}  // namespace bot
