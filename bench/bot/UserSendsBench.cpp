// The user's requests as he types and sends them, against the room bot on the clock its timers keep (Evening.h),
// beside what strangers do, with the client showing his line as it empties the input box, 20 ms to 1 s after it or
// up to 100 ms before it. The user takes 0.3 to 3 s to type a request, key by key, and presses Enter 5 to 300 ms
// after his last key; one request in ten he pastes and sends at once. Printed per scene and client: the requests
// answered once, twice or more, and never, and what ran that he never sent ("foreign": a stranger's text run as
// his, or a text of his he never sent). Then the scenes of single moments (a line read before its box empties, a
// draft cut and put back by the program's post or by the user and copied by a stranger, a request sent twice 100 ms
// apart, Enter right after a post of the program's or right after the last key, the next line begun right after
// Enter, an edit fixed before Enter), the scenes the rule by equality answers (PrintEqualityScenes), the clipboard
// shared with other programs, Undo after Enter and copies (PrintSharing), the texts the user never sent (a draft
// left as another room is chosen, or emptied by hand), and what strangers' messages full
// of lines posing as the user cost: the slowest tick and the characters the bot keeps for pairing.
// Usage: build/native/bench/bot/bot_sends_bench [requests per row] (300 by default) [equality | moments | sharing |
// unsent: those scenes alone, the last with the posing lines' cost].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Evening.h"
#include "support/ProcessMemory.h"

namespace {

using bot::Evening;

constexpr int kEveryMs = 4000;  // one request every so often
const std::wstring kStranger = L"evil: hi there";
const std::wstring kForged = L"Me: البقرة99999";

std::wstring Request(int n) { return L"البقرة" + std::to_wstring(n); }

struct Tally {
  int requests = 0, once = 0, more = 0, never = 0, foreign = 0;
};

// What ran that the user never sent: another verse, a search, a hadith or a Bible verse, a sanction.
int Foreign(const Evening& e, int requests) {
  int foreign = 0;
  for (const std::wstring& call : e.host.calls) {
    if (call.starts_with(L"post ") || call.starts_with(L"joined ") || call == L"drop oldest joined") continue;
    bool requested = false;
    for (int n = 1; n <= requests && !requested; ++n) requested = call == L"verse " + Request(n);
    foreign += !requested;
  }
  return foreign;
}

Tally Count(const Evening& e, int requests, int times = 1) {
  const std::map<std::wstring, int> answers = e.Answers();
  Tally t;
  t.requests = requests;
  for (int n = 1; n <= requests; ++n) {
    const auto a = answers.find(Request(n));
    const int count = a == answers.end() ? 0 : a->second;
    if (count == times) ++t.once;
    if (count > times) ++t.more;
    if (count == 0) ++t.never;
  }
  t.foreign = Foreign(e, requests);
  return t;
}

void PrintRow(const std::string& scene, int lineMs, const Tally& t) {
  std::printf("%-62s %5d | %8d %7.1f%% %6d %6d %7d\n", scene.c_str(), lineMs, t.requests,
              100.0 * t.once / t.requests, t.more, t.never, t.foreign);
}

// The client timings: the line shown so many ms after the box empties, or before it (below 0).
constexpr int kLineTimings[] = {0, 20, 150, 300, 600, 1000, -50, -100};

// The user types request n from ms: key by key over 0.3 to 3 s, Enter 5 to 300 ms after the last key; or, one in
// ten, pasted and sent 5 to 40 ms later. Returns the ms of Enter.
int TypeAndSend(Evening& e, std::mt19937& random, int ms, int n) {
  const std::wstring text = Request(n);
  if (random() % 10 == 0) {
    e.At(ms, [&e, text] { e.host.Type(text); });
    const int enter = ms + 5 + static_cast<int>(random() % 36);
    e.Enter(enter);
    return enter;
  }
  const int typing = 300 + static_cast<int>(random() % 2701);
  const int last = e.TypeKeys(ms, text, typing / static_cast<int>(text.size() - 1));
  const int enter = last + 5 + static_cast<int>(random() % 296);
  e.Enter(enter);
  return enter;
}

// What strangers do: around the user's Enter, and every 10 ms.
struct Strangers {
  const char* what;
  std::function<void(Evening&, std::mt19937&, int enterMs, int n)> around = {};
  std::function<void(Evening&, int ms)> meanwhile = {};
  bool welcomes = false;
};

void Script(Evening& e, int ms) {
  e.At(ms, [&e] { e.host.Say(L"script: did you mean this?\r" + kForged); });
}

// A stranger's message of lines posing as the user, each a verse request from 1 to last, perhaps with more after.
std::wstring Spray(int last, const std::wstring& after = {}) {
  std::wstring spray = L"evil: ok";
  for (int n = 1; n <= last; ++n) spray += L"\rMe: " + Request(n) + after;
  return spray;
}

Tally PlayRequests(const Strangers& s, int lineMs, int requests, std::uint32_t seed) {
  Evening e(lineMs);
  e.host.HandPostsTo(e.bot);
  e.host.echo = true;
  e.host.switches.WelcomeEnabled = s.welcomes;
  std::mt19937 random(seed);
  for (int n = 1; n <= requests; ++n) {
    const int enter = TypeAndSend(e, random, n * kEveryMs, n);
    if (s.around) s.around(e, random, enter, n);
  }
  const int end = (requests + 2) * kEveryMs;
  if (s.meanwhile)
    for (int ms = 10; ms < end; ms += 10) e.At(ms, [&e, ms, &s] { s.meanwhile(e, ms); });
  e.RunUntil(end);
  return Count(e, requests);
}

void PrintStrangers(int requests) {
  const Strangers rows[] = {
      {"nobody else"},
      {"a script answering each line 0 to 120 ms after it",
       [](Evening& e, std::mt19937& r, int enter, int) { Script(e, enter + static_cast<int>(r() % 121)); }},
      {"a flood of one line every 300 ms", {},
       [](Evening& e, int ms) {
         if (ms % 300 == 0) e.host.Say(L"flood: " + std::wstring(53, L'x'));
       }},
      {"a stranger's line every 100 ms", {},
       [](Evening& e, int ms) {
         if (ms % 100 == 0) e.host.Say(L"chatter: line " + std::to_wstring(ms));
       }},
      {"a stranger's line every 50 ms", {},
       [](Evening& e, int ms) {
         if (ms % 50 == 0) e.host.Say(L"chatter: line " + std::to_wstring(ms));
       }},
      {"a stranger's line every 50 ms, 10 ms before the notes", {},
       [](Evening& e, int ms) {
         if (ms % 50 == 40) e.host.Say(L"chatter: line " + std::to_wstring(ms));
       }},
      {"8,500 blank lines every 5 s", {},
       [](Evening& e, int ms) {
         if (ms % 5000 == 0) e.host.Say(L"blank: " + std::wstring(8500, L'\r'));
       }},
      {"the user's clear every 5 s, a stranger first after it", {},
       [](Evening& e, int ms) {
         if (ms % 5000 != 0) return;
         e.host.history.text.clear();
         e.At(ms + 10, [&e] { e.host.Say(L"evil: first\r" + kForged); });
       }},
      {"a client keeping 20,000 characters, lines every 100 ms", {},
       [](Evening& e, int ms) {
         if (ms % 100 != 0) return;
         e.host.Say(L"chatter: line " + std::to_wstring(ms) + L"\r" + kForged);
         std::wstring& text = e.host.history.text;
         if (text.size() > 20000) text.erase(0, text.find(L'\r', text.size() - 20000) + 1);
       }},
      {"clones joining every 50 ms, welcomes on, a stranger every 50 ms", {},
       [](Evening& e, int ms) {
         if (ms % 50 == 0) e.host.Say(L"*** clone" + std::to_wstring(ms) + L" has joined the room");
         if (ms % 50 == 20) e.host.Say(L"chatter: line " + std::to_wstring(ms));
       },
       true},
      {"every second, every verse request posing as him, with a search", {},
       [](Evening& e, int ms) {
         if (ms % 1000 == 0) e.host.Say(Spray(286, L" &كذب"));
       }},
      {"every 200 ms, his next request with a digit more, posing as him", {},
       [](Evening& e, int ms) {
         if (ms % 200 == 0) e.host.Say(L"evil: ok\rMe: " + Request(ms / kEveryMs) + L"0");
       }},
      {"every 2 s, every verse request posing as him", {},
       [](Evening& e, int ms) {
         if (ms % 2000 == 0) e.host.Say(Spray(300));
       }},
      {"a stranger copying each of his requests 1.2 s after his Enter",
       [](Evening& e, std::mt19937&, int enter, int n) {
         e.At(enter + 1200, [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n)); });
       }},
  };
  std::printf("%-62s %5s | %8s %8s %6s %6s %7s\n", "what strangers do", "line", "requests", "once", "more", "never",
              "foreign");
  for (const Strangers& row : rows)
    for (int lineMs : kLineTimings) PrintRow(row.what, lineMs, PlayRequests(row, lineMs, requests, 7));
}

// One moment, requests times, each 4 s apart, with a stranger's line every so often.
struct Moment {
  const char* what;
  std::function<void(Evening&, std::mt19937&, int ms, int n, int lineMs)> play;
  int times = 1;  // how often each request is sent
};

void PrintMoments(int requests) {
  auto stranger = [](Evening& e, int ms) { e.At(ms, [&e] { e.host.Say(kStranger); }); };
  auto paste = [](Evening& e, int ms, int n) { e.At(ms, [&e, n] { e.host.Type(Request(n)); }); };
  const Moment rows[] = {
      {"a stranger's line every 100 ms, the user's among them",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         for (int t = 0; t < 3000; t += 100) stranger(e, ms + t);
         TypeAndSend(e, r, ms + 300, n);
       }},
      {"a stranger's line every 50 ms, the user's among them",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         for (int t = 0; t < 3000; t += 50) stranger(e, ms + t);
         TypeAndSend(e, r, ms + 300, n);
       }},
      {"his draft cut and put back by a post, sent, copied by a stranger",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const int enter = TypeAndSend(e, r, ms, n);
         e.At(enter - 1 - static_cast<int>(r() % 200), [&e] { e.host.Post(L"a post of the program's"); });
         e.At(enter + 500 + static_cast<int>(r() % 2000), [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n)); });
       }},
      {"the same request sent twice 100 ms apart, pasted again 50 ms after the box empties",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         paste(e, ms, n);
         const int first = ms + 60 + static_cast<int>(r() % 50);
         e.Enter(first);
         const int emptied = first + std::max(0, -lineMs);
         paste(e, emptied + 50, n);
         e.Enter(std::max(first + 100, emptied + 60));
       },
       2},
      {"Enter 1 to 100 ms after a post, a stranger's line 10 ms before his",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         paste(e, ms, n);
         const int post = ms + 500 + static_cast<int>(r() % 400);
         e.At(post, [&e] { e.host.Post(L"a post of the program's"); });
         const int enter = post + 1 + static_cast<int>(r() % 100);
         stranger(e, enter - 10);
         e.Enter(enter);
       }},
      {"Enter 5 to 35 ms after the last key, a stranger's line 10 ms before his",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const std::wstring text = Request(n);
         const int typing = 300 + static_cast<int>(r() % 2701);
         const int last = e.TypeKeys(ms, text, typing / static_cast<int>(text.size() - 1));
         const int enter = last + 5 + static_cast<int>(r() % 31);
         stranger(e, enter - 10);
         e.Enter(enter);
       }},
      {"the next line begun 5 to 35 ms after Enter, a stranger's line 10 ms before his",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const int enter = TypeAndSend(e, r, ms, n);
         stranger(e, enter - 10);
         e.At(enter + 5 + static_cast<int>(r() % 31), [&e] { e.host.Type(L"ا"); });
       }},
      {"his draft cut and pasted back by him, sent, copied by a stranger",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         const int typed = e.TypeKeys(ms, Request(n), 100);
         const int cut = typed + 100 + static_cast<int>(r() % 400);
         e.At(cut, [&e] { e.host.Cut(); });
         e.At(cut + 60 + static_cast<int>(r() % 400), [&e, n] { e.host.Type(Request(n)); });
         const int enter = cut + 600;
         e.Enter(enter);
         e.At(enter + std::max(0, lineMs) + 200 + static_cast<int>(r() % 1500),
              [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n)); });
       }},
      {"an edit fixed before Enter, a stranger posting the text it took away",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const int typed = e.TypeKeys(ms, Request(n) + L"000", 100);
         const int fixed = typed + 100 + static_cast<int>(r() % 400);
         e.At(fixed, [&e, n] { e.host.Type(Request(n)); });
         e.At(fixed + static_cast<int>(r() % 3000), [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n) + L"000"); });
         e.Enter(fixed + 400);
       }},
  };
  std::printf("\n%-62s %5s | %8s %8s %6s %6s %7s\n", "moment", "line", "requests", "as sent", "more", "never",
              "foreign");
  for (const Moment& row : rows) {
    for (int lineMs : kLineTimings) {
      Evening e(lineMs);
      e.host.HandPostsTo(e.bot);
      e.host.echo = true;
      std::mt19937 random(11);
      for (int n = 1; n <= requests; ++n) row.play(e, random, n * kEveryMs, n, lineMs);
      e.RunUntil((requests + 2) * kEveryMs);
      PrintRow(row.what, lineMs, Count(e, requests, row.times));
    }
  }
}

// The scenes the rule by equality answers, requests times each, 4 s apart, at lags of the client to 3 s: a stranger's
// guess a digit longer, a reply whose answer begins with his request, the same request twice with a guess between,
// a copy read right before his box empties, and a guess at his draft emptied by hand.
void PrintEqualityScenes(int requests) {
  auto guess = [](Evening& e, int ms, int n, const wchar_t* more) {
    e.At(ms, [&e, n, more] { e.host.Say(L"evil: ok\rMe: " + Request(n) + more); });
  };
  const Moment rows[] = {
      {"a guess a digit longer 0 to 400 ms after Enter",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const int enter = TypeAndSend(e, r, ms, n);
         guess(e, enter + static_cast<int>(r() % 401), n, L"5");
       }},
      {"a reply beginning with his request, its trigger 0 to 100 ms after Enter",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         e.host.othersPairs.words.push_back(L"hello" + std::to_wstring(n) + L"!");
         e.host.othersPairs.answers.push_back(Request(n) + L" %u &word");
         const int enter = TypeAndSend(e, r, ms, n);
         e.At(enter + static_cast<int>(r() % 101),
              [&e, n] { e.host.Say(L"Stranger: hello" + std::to_wstring(n) + L"!"); });
       }},
      {"the same request twice 300 ms apart, a guess between, beside chatter",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         e.At(ms, [&e, n] { e.host.Type(Request(n)); });
         e.Enter(ms + 100);
         e.At(ms + 250, [&e] { e.host.Type(L"ا"); });
         e.At(ms + 300, [&e, n] { e.host.Type(Request(n)); });
         guess(e, ms + 110 + static_cast<int>(r() % 290), n, L"1");
         e.Enter(ms + 400);
         for (int t = 0; t < 2000; t += 50) e.At(ms + t + static_cast<int>(r() % 50), [&e] { e.host.Say(kStranger); });
       },
       2},
      {"a copy read 200 ms before his box empties",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         const int enter = TypeAndSend(e, r, ms, n);
         guess(e, enter + std::max(0, -lineMs) - 200, n, L"");
       }},
  };
  std::printf("\n%-62s %5s | %8s %8s %6s %6s %7s\n", "by equality", "line", "requests", "as sent", "more", "never",
              "foreign");
  for (const Moment& row : rows) {
    for (int lineMs : {0, 150, 600, 1400, 1600, 2000, 3000, -50, -100}) {
      Evening e(lineMs);
      e.host.HandPostsTo(e.bot);
      e.host.echo = true;
      e.host.switches.OthersAutoReplyEnabled = true;
      std::mt19937 random(17);
      for (int n = 1; n <= requests; ++n) row.play(e, random, n * kEveryMs, n, lineMs);
      e.RunUntil((requests + 2) * kEveryMs);
      PrintRow(row.what, lineMs, Count(e, requests, row.times));
    }
  }
}

// The clipboard other programs share, Undo and the same text again after Enter, copies of a send and of his draft,
// a paste and Enter within one note, a post of the program's ending in a line break: each requests times, 4 s apart,
// his line read with a stranger's (in text nobody can be told apart) where the row says so.
void PrintSharing(int requests) {
  auto strangerWithHisLine = [](Evening& e, int enter, int lineMs) {
    e.At(enter + std::max(0, lineMs), [&e] { e.host.Say(kStranger); });
  };
  auto copy = [](Evening& e, int ms, const std::wstring& text) {
    e.At(ms, [&e, text] { e.host.Say(L"evil: ok\rMe: " + text); });
  };
  const Moment rows[] = {
      {"a clipboard manager every 500 ms, his line with a stranger's",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         for (int t = 0; t < kEveryMs; t += 500)
           e.At(ms + t, [&e, t] { e.host.OtherProgramCopies(L"clip " + std::to_wstring(t)); });
         strangerWithHisLine(e, TypeAndSend(e, r, ms, n), lineMs);
       }},
      {"another program's clipboard 0 to 5 ms after Enter, his line with a stranger's",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         const int enter = TypeAndSend(e, r, ms, n);
         e.At(enter + static_cast<int>(r() % 6), [&e] { e.host.OtherProgramCopies(L"copied elsewhere"); });
         strangerWithHisLine(e, enter, lineMs);
       }},
      {"his Ctrl+C 1 to 8 ms before Enter, his line with a stranger's",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         const int enter = TypeAndSend(e, r, ms, n);
         e.At(enter - 1 - static_cast<int>(r() % 8), [&e] { e.host.Copy(); });
         strangerWithHisLine(e, enter, lineMs);
       }},
      {"his draft cut (a manager taking it over), a stranger posting it",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const int typed = e.TypeKeys(ms, Request(n), 100);
         const bool takenOver = r() % 2;
         e.At(typed + 300, [&e, takenOver] {
           e.host.Cut();
           if (takenOver) e.host.OtherProgramCopies(e.host.clipboardText.value_or(L""));
         });
         copy(e, typed + 400 + static_cast<int>(r() % 1400), Request(n));
       },
       0},
      {"Enter, Undo 30 to 400 ms later, a stranger's line every 300 ms",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         const int enter = TypeAndSend(e, r, ms, n);
         e.At(enter + 30 + static_cast<int>(r() % 371), [&e, n] { e.host.Type(Request(n)); });
         for (int t = static_cast<int>(r() % 300); t < kEveryMs; t += 300)
           e.At(ms + t, [&e] { e.host.Say(kStranger); });
       }},
      {"Enter, the same text pasted again 30 to 400 ms later, sent again",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         e.UserRequest(ms, Request(n));
         const int again = ms + Evening::kTypingMs + std::max(0, -lineMs) + 30 + static_cast<int>(r() % 371);
         e.At(again, [&e, n] { e.host.Type(Request(n)); });
         e.Enter(again + 1000);
       },
       2},
      {"a stranger's copy right before his box empties, sent again 0.3 to 0.8 s later",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         e.At(ms, [&e, n] { e.host.Type(Request(n)); });
         const int enter = ms + 500;
         copy(e, enter + std::max(0, -lineMs) - 50, Request(n));
         e.Enter(enter);
         const int again = enter + std::max(0, -lineMs) + 300 + static_cast<int>(r() % 501);
         e.At(again - 100, [&e, n] { e.host.Type(Request(n)); });
         e.Enter(again);
       },
       2},
      {"the program's reply equal to his draft standing in the box",
       [&](Evening& e, std::mt19937& r, int ms, int n, int) {
         e.host.othersPairs.words.push_back(L"salam" + std::to_wstring(n));
         e.host.othersPairs.answers.push_back(Request(n));
         e.At(ms, [&e, n] { e.host.Type(Request(n)); });
         e.At(ms + 500 + static_cast<int>(r() % 2000),
              [&e, n] { e.host.Say(L"user7: salam" + std::to_wstring(n)); });
       },
       0},
      {"his draft pasted onto and sent within one note, copied right before",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         const int typed = e.TypeKeys(ms, Request(n), 100);
         const int enter = typed + 300 + static_cast<int>(r() % 500);
         copy(e, enter + std::max(0, -lineMs) - 50, Request(n));
         e.At(enter, [&e, n] { e.host.Type(Request(n) + L"\r\nBad: www.bad.example"); });
         e.Enter(enter);
       }},
      {"a post of his words ending in a line break, his request right after",
       [&](Evening& e, std::mt19937& r, int ms, int n, int lineMs) {
         e.At(ms, [&e, n] {
           e.host.Say(kStranger);
           e.host.Post(Request(n) + L"\r\n");
         });
         strangerWithHisLine(e, TypeAndSend(e, r, ms + 300 + static_cast<int>(r() % 300), n), lineMs);
       }},
  };
  std::printf("\n%-62s %5s | %8s %8s %6s %6s %7s\n", "sharing, Undo, copies", "line", "requests", "as sent", "more",
              "never", "foreign");
  for (const Moment& row : rows) {
    for (int lineMs : kLineTimings) {
      Evening e(lineMs);
      e.host.HandPostsTo(e.bot);
      e.host.echo = true;
      e.host.switches.OthersAutoReplyEnabled = true;
      e.host.switches.LinkSanctionEnabled = true;
      e.host.roomNicks.push_back(L"Bad");
      std::mt19937 random(19);
      for (int n = 1; n <= requests; ++n) row.play(e, random, n * kEveryMs, n, lineMs);
      e.RunUntil((requests + 2) * kEveryMs);
      PrintRow(row.what, lineMs, Count(e, requests, row.times));
    }
  }
}

// Texts the user never sent, each requests times 4 s apart, with a stranger writing them posing as him: what ran.
void PrintUnsent(int requests) {
  struct Unsent {
    const char* what;
    std::function<void(Evening&, std::mt19937&, int ms, int n)> play;
  };
  const Unsent rows[] = {
      {"a draft left as another room is chosen, written there 0.2 to 29 s later",
       [](Evening& e, std::mt19937& r, int ms, int n) {
         e.At(ms, [&e, n] { e.host.Type(Request(n)); });
         e.At(ms + 500, [&e] {
           ++e.host.history.identity;
           e.host.history.text = L"user9: the other room before it was chosen\r";
           e.host.inputBox.clear();
           e.bot.ReadRoomFromNow();
         });
         e.At(ms + 700 + static_cast<int>(r() % 28800), [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n)); });
       }},
      {"a draft written by a stranger while in the box, emptied by hand 0.05 to 3 s later",
       [](Evening& e, std::mt19937& r, int ms, int n) {
         e.At(ms, [&e, n] { e.host.Type(Request(n)); });
         const int written = ms + 500;
         e.At(written, [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n)); });
         e.At(written + 50 + static_cast<int>(r() % 2951), [&e] { e.host.inputBox.clear(); });
       }},
      {"his draft and a digit more, written while in the box, emptied by hand 0.05 to 0.2 s later",
       [](Evening& e, std::mt19937& r, int ms, int n) {
         e.At(ms, [&e, n] { e.host.Type(Request(n)); });
         const int written = ms + 500;
         e.At(written, [&e, n] { e.host.Say(L"evil: ok\rMe: " + Request(n) + L"5"); });
         e.At(written + 50 + static_cast<int>(r() % 151), [&e] { e.host.inputBox.clear(); });
       }},
  };
  constexpr int kSlotMs = 32000;  // a slot per draft: the stranger may write it up to 29 s later
  std::printf("\n%-62s %5s | %8s %7s\n", "never sent", "line", "drafts", "foreign");
  for (const Unsent& row : rows) {
    Evening e(0);
    e.host.HandPostsTo(e.bot);
    std::mt19937 random(13);
    for (int n = 1; n <= requests; ++n) row.play(e, random, n * kSlotMs, n);
    e.RunUntil((requests + 2) * kSlotMs);
    std::printf("%-62s %5d | %8d %7d\n", row.what, 0, requests, Foreign(e, 0));
  }
}

// Strangers' messages of 256,000 characters made of lines posing as the user, one every 400 ms, the user's draft
// in the box: the time the bot takes for each 400 ms of the room (a tick and its notes), the characters it keeps
// for pairing, and how much the process grew meanwhile.
void PrintPosingCost() {
  std::printf("\n%-40s | %10s %10s %12s %10s\n", "messages posing as the user", "mean ms", "slowest ms", "kept chars",
              "grew MB");
  for (const wchar_t* nick : {L"Me", L"Mx"}) {
    Evening e(0);
    e.host.Type(L"البقرة7");
    const std::size_t memoryBefore = support::ProcessMemoryBytes();
    std::wstring message = L"evil: x\r";
    while (message.size() < 256000) message += std::wstring(nick) + L": البقرة7\r";
    using Clock = std::chrono::steady_clock;
    double slowest = 0, total = 0;
    constexpr int kTicks = 40;
    for (int i = 0; i < kTicks; ++i) {
      e.host.Say(message);
      const auto start = Clock::now();
      e.RunUntil(e.now() + Evening::kTickMs);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      slowest = std::max(slowest, ms);
      total += ms;
    }
    const double grewMb = (static_cast<double>(support::ProcessMemoryBytes()) - static_cast<double>(memoryBefore)) / (1 << 20);
    std::printf("%-40ls | %10.1f %10.1f %12zu %10.1f\n", (std::wstring(nick) + L": paragraphs").c_str(),
                total / kTicks, slowest, e.bot.keptForPairing(), grewMb);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int requests = argc > 1 ? std::atoi(argv[1]) : 300;
  if (argc > 2 && std::string(argv[2]) == "equality") {
    PrintEqualityScenes(requests);
    return 0;
  }
  if (argc > 2 && std::string(argv[2]) == "moments") {
    PrintMoments(requests);
    return 0;
  }
  if (argc > 2 && std::string(argv[2]) == "sharing") {
    PrintSharing(requests);
    return 0;
  }
  if (argc > 2 && std::string(argv[2]) == "unsent") {
    PrintUnsent(requests);
    PrintPosingCost();
    return 0;
  }
  PrintStrangers(requests);
  PrintMoments(requests);
  PrintEqualityScenes(requests);
  PrintSharing(requests);
  PrintUnsent(requests);
  PrintPosingCost();
  return 0;
}
