// The user's sends by equality, played against the bot: from text nobody can be told to have written only a line
// equal to what his box emptied runs; the program's own posts never complete his sends; and what he sent runs once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Evening.h"

namespace bot {
namespace {

std::wstring Verse(int n) { return L"البقرة" + std::to_wstring(n); }

struct Scene {
  const char* what;
  int lineMs;  // the client shows his line so long after his box empties (< 0: before)
  std::function<void(Evening&)> play;
  std::vector<std::wstring> calls;  // what the bot asks of its host, posts included
};

const Scene kScenes[] = {
    {"a reply whose answer begins with his request comes back while his line lags", 600,
     [](Evening& e) {
       e.host.switches.OthersAutoReplyEnabled = true;
       e.host.othersPairs = {{L"hello"}, {L"hi %u &word"}};
       e.host.echo = true;
       e.host.HandPostsTo(e.bot);
       e.At(1000, [&e] { e.host.Type(L"hi"); });
       e.Enter(1200);
       e.At(1210, [&e] { e.host.Say(L"Stranger: hello"); });
     },
     {L"post hi Stranger &word"}},
    {"a stranger's guess a digit longer, his line shown 2 s after his box empties", 2000,
     [](Evening& e) {
       e.At(1000, [&e] { e.host.Type(Verse(2)); });
       e.Enter(1200);
       e.At(1400, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(25)); });
     },
     {L"verse البقرة2"}},
    {"his \".\" and a stranger's \"..\", his line shown 2 s after his box empties", 2000,
     [](Evening& e) {
       e.At(1000, [&e] { e.host.Type(L"."); });
       e.Enter(1200);
       e.At(1400, [&e] { e.host.Say(L"evil: ok\rMe: .."); });
     },
     {L"bible at 0"}},
    {"the same request sent twice 300 ms apart, a guess between, both lines beside a stranger's", 0,
     [](Evening& e) {
       e.At(1000, [&e] { e.host.Type(Verse(2)); });
       e.At(1200, [&e] { e.host.inputBox.clear(); });
       e.At(1250, [&e] { e.host.Type(L"ال"); });
       e.At(1300, [&e] { e.host.Type(Verse(2)); });
       e.At(1350, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(21)); });
       e.At(1500, [&e] { e.host.inputBox.clear(); });
       e.At(1800, [&e] {
         e.host.Say(L"Me: " + Verse(2));
         e.host.Say(L"evil: hi");
         e.host.Say(L"Me: " + Verse(2));
       });
     },
     {L"verse البقرة2", L"verse البقرة2"}},
    {"a stranger's line with his draft and a digit more, then his box emptied by hand", 0,
     [](Evening& e) {
       e.At(1000, [&e] { e.host.Type(Verse(2)); });
       e.At(1400, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(25)); });
       e.At(1500, [&e] { e.host.inputBox.clear(); });
     },
     {}},
    {"a copy of his request read 200 ms before his box empties, the client showing his line first", -50,
     [](Evening& e) {
       e.At(1000, [&e] { e.host.Type(Verse(7)); });
       e.At(1300, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(7)); });
       e.At(1500, [&e] { e.host.Say(L"evil: hi"); });
       e.Enter(1500);
     },
     {L"verse البقرة7"}},
};

TEST(SendsByEqualityTest, OnlyWhatHisBoxSentRunsAndItRunsOnce) {
  for (const Scene& scene : kScenes) {
    Evening e(scene.lineMs);
    scene.play(e);
    e.RunUntil(6000);
    EXPECT_EQ(e.host.calls, scene.calls) << scene.what;
  }
}

// Each line he sends runs at the first tick after it shows, even in unclear text: nothing waits to see what else
// shows.
TEST(SendsByEqualityTest, HisLineInUnclearTextRunsAtTheFirstTickAfterItShows) {
  Evening e;
  e.At(1000, [&e] { e.host.Type(Verse(3)); });
  e.At(1210, [&e] { e.host.Say(L"evil: hi"); });
  e.Enter(1210);
  e.RunUntil(1600);
  EXPECT_EQ(e.host.calls, std::vector<std::wstring>{L"verse البقرة3"});
}

}  // namespace
}  // namespace bot
