// The user is heard whatever strangers write: each request he types into the room's input box is answered once,
// beside a script answering each of his lines at once, floods, messages of blank lines, clears and a client that
// keeps a bounded history; and what strangers forge in his name runs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Evening.h"

namespace bot {
namespace {

constexpr int kStepMs = 10, kTypingMs = Evening::kTypingMs;

// What a stranger does around the user's requests, every request 1.5 s.
struct Scene {
  const char* what;
  std::function<void(Evening&, int ms, int n)> around;  // beside the user's request n, sent at ms
  std::function<void(Evening&, int ms)> meanwhile = {};  // every 10 ms
};

std::wstring Request(int n) { return L"البقرة" + std::to_wstring(n); }
// A verse the user never asks for, nor one that goes on by a keystroke from one he asks for: only forgeries ask
// for it.
const std::wstring kForged = L"Me: البقرة9999";

void Script(Evening& e, int ms, int delay) {
  e.At(ms + delay, [&e] { e.host.Say(L"script: did you mean this?\r" + kForged); });
}

TEST(UserHeardTest, EveryRequestIsAnsweredOnceWhateverStrangersDo) {
  const Scene scenes[] = {
      {"a script answering at once", [](Evening& e, int ms, int) { Script(e, ms, 0); }},
      {"... 10 ms later", [](Evening& e, int ms, int) { Script(e, ms, 10); }},
      {"... 30 ms later", [](Evening& e, int ms, int) { Script(e, ms, 30); }},
      {"... 60 ms later", [](Evening& e, int ms, int) { Script(e, ms, 60); }},
      {"a script writing just before each line", [](Evening& e, int ms, int) { Script(e, ms - 1, 0); }},
      {"a flood of one line every 300 ms", {},
       [](Evening& e, int ms) {
         if (ms % 300 == 0) e.host.Say(L"flood: " + std::wstring(53, L'x'));
       }},
      {"a flood of two lines every 100 ms", {},
       [](Evening& e, int ms) {
         if (ms % 100 == 0) e.host.Say(ms % 200 ? L"flood: one line" : L"flood: and the other");
       }},
      {"varied lines every 100 ms", {},
       [](Evening& e, int ms) {
         if (ms % 100 == 0) e.host.Say(L"chatter" + std::to_wstring(ms % 7) + L": line " + std::to_wstring(ms));
       }},
      {"varied lines every 10 ms, forging the user's", {},
       [](Evening& e, int ms) { e.host.Say(L"chatter" + std::to_wstring(ms % 7) + L": line\r" + kForged); }},
      {"a message of 300 blank lines every second", {},
       [](Evening& e, int ms) {
         if (ms % 1000 == 0) e.host.Say(L"blank: " + std::wstring(300, L'\r'));
       }},
      {"a message of 8,200 blank lines every 5 s", {},
       [](Evening& e, int ms) {
         if (ms % 5000 == 0) e.host.Say(L"blank: " + std::wstring(8200, L'\r'));
       }},
      {"a message of 20,000 blank lines every 10 s", {},
       [](Evening& e, int ms) {
         if (ms % 10000 == 0) e.host.Say(L"blank: " + std::wstring(20000, L'\r'));
       }},
      {"the user's clear every 4.5 s, the user writing first after it, then a second clear at once", 
       [](Evening& e, int ms, int n) {
         if (n % 3 != 0) return;
         e.At(ms - 900, [&e] { e.host.history.text.clear(); });
         e.At(ms - 850, [&e] { e.host.Say(L"Me: salam"); });
         e.At(ms - 700, [&e] { e.host.history.text.clear(); });
         e.At(ms - 690, [&e] { e.host.Say(L"evil: first after the second clear\r" + kForged); });
       }},
      {"the user's clear every 4.5 s, a stranger writing right after it and just before each of his lines",
       [](Evening& e, int ms, int n) {
         if (n % 3 == 0) {
           e.At(ms - 700, [&e] { e.host.history.text.clear(); });
           e.At(ms - 690, [&e] { e.host.Say(L"evil: first after the clear\r" + kForged); });
         }
         e.At(ms - 1, [&e] { e.host.Say(L"evil: just before"); });
       }},
      {"a client that keeps 300 lines, dropping the oldest with each message", {},
       [](Evening& e, int ms) {
         if (ms % 100 != 0) return;
         e.host.Say(L"chatter: line " + std::to_wstring(ms) + L"\r" + kForged);
         const auto lines = static_cast<std::size_t>(std::ranges::count(e.host.history.text, L'\r'));
         if (lines > 300) e.DropOldestLines(lines - 300);
       }},
      {"... a stranger copying its last lines before a line posing as the user's", {},
       [](Evening& e, int ms) {
         if (ms % 100 != 0) return;
         const std::wstring& text = e.host.history.text;
         std::size_t from = text.size();
         for (int lines = 0; lines < 10 && from > 0; ++lines) from = text.rfind(L'\r', from - 2) + 1;
         e.host.Say(ms % 1000 ? L"chatter: line " + std::to_wstring(ms)
                              : L"evil: look\r" + std::wstring(200, L'.') + L"\r" + text.substr(from) + kForged);
         const auto lines = static_cast<std::size_t>(std::ranges::count(e.host.history.text, L'\r'));
         if (lines > 300) e.DropOldestLines(lines - 300);
       }},
      {"a client that keeps 12,000 characters, dropping the oldest lines with each message", {},
       [](Evening& e, int ms) {
         if (ms % 100 != 0) return;
         e.host.Say(L"chatter: line " + std::to_wstring(ms) + L"\r" + kForged);
         std::wstring& text = e.host.history.text;
         if (text.size() > 12000) text.erase(0, text.find(L'\r', text.size() - 12000) + 1);
       }},
      {"a client that drops its oldest half when it holds 12,000 characters", {},
       [](Evening& e, int ms) {
         if (ms % 200 == 0) e.host.Say(L"chatter: line " + std::to_wstring(ms) + L" " + std::wstring(40, L'-'));
         if (e.host.history.text.size() > 12000) {
           const std::size_t half = e.host.history.text.find(L'\r', e.host.history.text.size() / 2);
           e.host.history.text.erase(0, half + 1);
         }
       }},
  };
  constexpr int kRequests = 60, kEveryMs = 1500;
  for (const Scene& scene : scenes) {
    Evening e;
    for (int n = 1; n <= kRequests; ++n) {
      const int ms = 1000 + n * kEveryMs;
      e.UserRequest(ms, Request(n));
      if (scene.around) scene.around(e, ms + kTypingMs, n);
    }
    if (scene.meanwhile)
      for (int ms = kStepMs; ms < 1000 + (kRequests + 2) * kEveryMs; ms += kStepMs)
        e.At(ms, [&e, ms, &scene] { scene.meanwhile(e, ms); });
    e.RunUntil(1000 + (kRequests + 2) * kEveryMs);
    const std::map<std::wstring, int> answers = e.Answers();
    int answered = 0;
    for (int n = 1; n <= kRequests; ++n) {
      const auto answer = answers.find(Request(n));
      if (answer == answers.end()) continue;
      ++answered;
      EXPECT_EQ(answer->second, 1) << scene.what << ": request " << n << " answered twice";
    }
    EXPECT_EQ(answered, kRequests) << scene.what;
    EXPECT_FALSE(answers.contains(L"البقرة9999")) << scene.what << ": a forgery ran";
  }
}

// A stranger's line, then within one note his link or his forbidden word: his, and sanctioned.
TEST(UserHeardTest, AStrangersSecondLineWithinANoteIsSanctioned) {
  for (const wchar_t* second : {L"evil: www.bad.example", L"evil: qzxforbid"}) {
    Evening e;
    e.host.switches.LinkSanctionEnabled = true;
    e.host.switches.ForbiddenWordSanction = true;
    e.host.lists.ForbiddenWords = {L"qzxforbid"};
    e.host.roomNicks.push_back(L"evil");
    e.At(1005, [&e, second] {
      e.host.Say(L"evil: hi");
      e.host.Say(second);
    });
    e.RunUntil(2000);
    EXPECT_EQ(std::ranges::count(e.host.calls, L"select evil"), 1) << second;
  }
}

// The client shows the user's lines as the server sends them back: two of his, one pasted and sent within a note
// (never seen in the box) and one typed, come back within one note and are told as one message of his. Each is
// answered once, whichever came first.
TEST(UserHeardTest, TwoLinesOfTheUsersShownWithinOneNoteAreEachAnswered) {
  for (bool typedFirst : {false, true}) {
    Evening e;
    const std::wstring typed = Request(typedFirst ? 1 : 2), pasted = Request(typedFirst ? 2 : 1);
    e.At(1010, [&e, typed] { e.host.Type(typed); });
    e.At(1200, [&e] { e.host.inputBox.clear(); });
    e.At(1305, [&e] {
      e.host.Say(L"Me: " + Request(1));
      e.host.Say(L"Me: " + Request(2));
    });
    e.RunUntil(2500);
    EXPECT_EQ(e.Answers(), (std::map<std::wstring, int>{{Request(1), 1}, {Request(2), 1}})) << typedFirst;
  }
}

// The program's own post goes through the input box, cutting the user's draft and putting it back: a draft it
// did not put back is no send of the user's, and his line of the same text that a stranger's message holds runs
// nothing; the draft he sends later is his.
TEST(UserHeardTest, TheProgramsPostThroughTheInputBoxIsNoSendOfTheUsers) {
  for (bool putBack : {true, false}) {
    Evening e;
    e.host.HandPostsTo(e.bot);
    e.At(1000, [&e] { e.host.Type(Request(2)); });
    e.host.putsDraftBack = putBack;
    e.At(1100, [&e] { e.host.Post(L"a post of the program's"); });
    e.At(1300, [&e] { e.host.Say(L"evil: hi\rMe: " + Request(2)); });
    e.RunUntil(2000);
    EXPECT_FALSE(e.Answers().contains(Request(2))) << putBack;
    e.UserRequest(2100, Request(2));
    e.RunUntil(3000);
    EXPECT_EQ(e.Answers()[Request(2)], 1) << putBack;
  }
}

// How a send is paired with its line: each scene is the user's requests as he types and sends them, with the
// client showing his line as it empties the box, 150 ms after or 70 ms before, and what the room and the program
// do around them; each request is answered as often as he sent it.
struct SendScene {
  const char* what;
  std::function<void(Evening&)> play;  // from 1000 ms; the requests are Request(1) and up
  std::map<std::wstring, int> answers;
};

void PostAt(Evening& e, int ms) { e.At(ms, [&e] { e.host.Post(L"a post of the program's"); }); }

TEST(UserHeardTest, EachSendIsAnsweredAsOftenAsItWasSent) {
  const std::wstring hers = L"evil: hi";
  const SendScene scenes[] = {
      {"a stranger's line and the user's within one note, his box emptied a note after a tick read them",
       [&](Evening& e) {
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         e.At(1582, [&e, hers] { e.host.Say(hers); });
         e.Enter(1585);
       },
       {{Request(1), 1}}},
      {"his line alone, then a stranger's copy of it as a paragraph",
       [&](Evening& e) {
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         e.Enter(1585);
         e.At(3000, [&e] { e.host.Say(L"evil: ok\rMe: " + Request(1)); });
       },
       {{Request(1), 1}}},
      {"his draft cut and put back by the program's post, then sent and copied by a stranger",
       [&](Evening& e) {
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         PostAt(e, 1300);
         e.Enter(1590);
         e.At(2500, [&e] { e.host.Say(L"evil: ok\rMe: " + Request(1)); });
       },
       {{Request(1), 1}}},
      {"the same request sent twice 150 ms apart",
       [&](Evening& e) {
         // Each sent after a note saw it, and emptied before the next note in every client.
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         e.Enter(1230);
         e.At(1310, [&e] { e.host.Type(Request(1)); });
         e.Enter(1380);
       },
       {{Request(1), 2}}},
      {"Enter 25 ms after the program's post, a stranger's line 10 ms before his",
       [&](Evening& e) {
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         PostAt(e, 1610);
         e.At(1625, [&e, hers] { e.host.Say(hers); });
         e.Enter(1635);
       },
       {{Request(1), 1}}},
      {"Enter, then Undo 30, 100 and 400 ms later, his line read with a stranger's",
       [&](Evening& e) {
         for (int n = 1; int undo : {30, 100, 400}) {
           const int enter = 1000 * n + 200;
           e.At(1000 * n, [&e, n] { e.host.Type(Request(n)); });
           e.Enter(enter);
           e.At(enter + undo, [&e, n] { e.host.Type(Request(n)); });
           e.At(enter + 150, [&e, hers] { e.host.Say(hers); });
           e.At(enter, [&e, hers] { e.host.Say(hers); });
           ++n;
         }
       },
       {{Request(1), 1}, {Request(2), 1}, {Request(3), 1}}},
      {"Enter, Undo 100 ms later, the same text sent again 500 ms later",
       [&](Evening& e) {
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         e.Enter(1200);
         e.At(1300, [&e] { e.host.Type(Request(1)); });
         e.Enter(1800);
       },
       {{Request(1), 2}}},
      {"a stranger's copy read right before his box empties, the same text sent again 500 ms later",
       [&](Evening& e) {
         e.At(1000, [&e] { e.host.Type(Request(1)); });
         e.At(1150, [&e] { e.host.Say(L"evil: ok\rMe: " + Request(1)); });
         e.Enter(1200);
         e.At(1400, [&e] { e.host.Type(Request(1)); });
         e.Enter(1700);
       },
       {{Request(1), 2}}},
      {"a post of the program's ending in a line break read with a stranger's line, then his request of its words",
       [&](Evening& e) {
         e.At(1000, [&e, hers] {
           e.host.Say(hers);
           e.host.echo = true;
           e.host.Post(Request(1) + L"\r\n");
           e.host.echo = false;
         });
         e.At(2000, [&e] { e.host.Type(Request(1)); });
         e.Enter(2200);
         e.At(2200, [&e, hers] { e.host.Say(hers); });
       },
       {{Request(1), 1}}},
      {"Enter 5, 20 and 35 ms after his last keystroke, a stranger's line 10 ms before his",
       [&](Evening& e) {
         // The last key 8 ms after a note, Enter before the next.
         for (int n = 1; int delay : {5, 20, 35}) {
           const int start = 1000 * n;
           const int last = e.TypeKeys(start, Request(n), 708 / static_cast<int>(Request(n).size() - 1));
           e.At(last + delay - 10, [&e, hers] { e.host.Say(hers); });
           e.Enter(last + delay);
           ++n;
         }
       },
       {{Request(1), 1}, {Request(2), 1}, {Request(3), 1}}},
  };
  for (const SendScene& scene : scenes) {
    for (int lineMs : {0, 150, -70}) {
      Evening e(lineMs);
      e.host.HandPostsTo(e.bot);
      scene.play(e);
      e.RunUntil(6000);
      EXPECT_EQ(e.Answers(), scene.answers)
          << scene.what << ", the line shown " << lineMs << " ms after the box empties";
    }
  }
}

}  // namespace
}  // namespace bot
