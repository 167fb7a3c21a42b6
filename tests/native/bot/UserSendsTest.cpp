// The user's sends, known from the room's input box: only what his box surely sent runs, by its exact text, once,
// at the read that finds its line.
#include "bot/UserSends.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"

namespace bot {
namespace {

using Verdict = UserSends::Verdict;
using Texts = std::vector<std::wstring>;

// A stretch of the room (paragraphs separated by CR) that the reading could not tell apart; the user is "Me".
bridge::RoomMessage Stretch(const std::wstring& text) {
  return bridge::UnclearMessage(text, bridge::KnownOwnTexts(L"Me", {}));
}
// A line the reading tells as the user's.
bridge::RoomMessage Told(const std::wstring& body) { return bridge::AppendedMessages(L"Me: " + body).front(); }

Texts TextsOf(const std::vector<bridge::RoomMessage>& messages) {
  Texts texts;
  for (const bridge::RoomMessage& m : messages) texts.push_back(m.text);
  return texts;
}

// The user's box, noted with the clipboard unchanged unless a cut moves it.
struct Box {
  UserSends sends;
  ClipboardState clipboard{7, false};
  Texts Note(const std::wstring& text, double at) { return TextsOf(sends.NoteInputBox(text, clipboard, at)); }
  // The box held text at `at` and was empty a note later: a send.
  Texts Send(const std::wstring& text, double at = 1.0) {
    Note(text, at);
    return Note(L"", at + 0.005);
  }
  Texts Read(const std::wstring& room, double at, std::vector<std::wstring_view> posts = {}) {
    return TextsOf(sends.TakeShown(Stretch(room), posts, at));
  }
  Verdict Tell(const std::wstring& body, double at, bool ownPost = false) {
    return sends.TellLine(Told(body), at, [ownPost] { return ownPost; });
  }
};

// In unclear text only a line equal to the send, whole, is its, once, at once.
TEST(UserSendsTest, ALineOfUnclearTextRunsOnlyWhereItEqualsTheSend) {
  struct Case {
    const wchar_t* room;
    double readAt;
    Texts shown;
  };
  const Case cases[] = {
      {L"evil: a\rMe: البقرة2\revil: b", 1.1, {L"Me: البقرة2"}},
      {L"evil: a\rMe: البقرة2\rMe: البقرة2", 1.1, {L"Me: البقرة2"}},  // the second is a copy
      {L"evil: a\rMe: البقرة25", 1.1, {}},                            // a digit more: a guess
      {L"evil: a\rMe: البقرة2 &كذب", 1.1, {}},
      {L"evil: a\rMe: البقرة", 1.1, {}},
      {L"evil: a\rMe: البقرة2", 1.005 + UserSends::kLineSeconds + 0.01, {}},  // too late
  };
  for (const Case& c : cases) {
    Box box;
    box.Send(L"البقرة2");
    EXPECT_EQ(box.Read(c.room, c.readAt), c.shown) << c.room << " at " << c.readAt;
    if (!c.shown.empty()) {
      EXPECT_EQ(box.Read(L"evil: x\rMe: البقرة2", c.readAt + 0.01), Texts{}) << c.room << ": a copy later";
    }
  }
}

// Sends of the same text take their lines in the order sent, one each; a text got back (Undo, pasted again) takes
// no line of unclear text past kEarlyLineSeconds until the box sends it again, and is forgotten when the box holds
// anything else; a cut is no send.
TEST(UserSendsTest, WhatTheBoxEmptiedAndWhatItGotBack) {
  struct Case {
    const char* what;
    std::vector<const wchar_t*> box;  // the box at each note, 5 ms apart from 1.0; "cut": the clipboard moves
    int lines;                        // of three equal lines of unclear text, how many run
  };
  const Case cases[] = {
      {"sent once", {L"x1", L""}, 1},
      {"sent twice", {L"x1", L"", L"x1", L""}, 2},
      {"sent, then got back", {L"x1", L"", L"x1"}, 0},
      {"got back, then another text", {L"x1", L"", L"x1", L"x12", L"x1"}, 0},
      {"cut", {L"x1", L"cut", L""}, 0},
      {"cut at the note that finds it empty", {L"x1", L"cut+", L""}, 0},
      {"cut, pasted back, sent", {L"x1", L"cut", L"", L"x1", L""}, 1},
      {"an edit fixed with Backspace", {L"x12", L"x1", L"x13"}, 0},
      {"the whole text replaced", {L"x1", L"y"}, 0},
  };
  for (const Case& c : cases) {
    Box box;
    double at = 1.0;
    for (std::wstring text : c.box) {
      if (text.starts_with(L"cut")) {
        box.clipboard = {box.clipboard.sequence + 1, true};
        if (text == L"cut") continue;
        text = L"";
      }
      box.Note(text, at);
      at += 0.005;
    }
    Texts lines;
    for (int i = 0; i < 3; ++i)
      for (const std::wstring& line : box.Read(L"evil: a\rMe: x1", at + 0.25 + 0.1 * i)) lines.push_back(line);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.lines)) << c.what;
  }
}

// A send whose text the box got back (Undo after Enter, or the text pasted again) may still have its line coming:
// told, the line completes the send, and the box sending the text again is a send of its own; in unclear text the
// line runs only right then, read within kEarlyLineSeconds of the note that found the box empty.
TEST(UserSendsTest, ASendTheBoxGotBackStillTakesItsLine) {
  const double early = UserSends::kEarlyLineSeconds;
  for (double readAt : {1.005 + early / 2, 1.005 + early + 0.05}) {
    Box box;
    box.Send(L"x1");
    box.Note(L"x1", 1.03);
    EXPECT_EQ(box.Read(L"evil: a\rMe: x1", readAt), readAt < 1.005 + early ? Texts{L"Me: x1"} : Texts{}) << readAt;
  }
  Box box;
  box.Send(L"x1");
  box.Note(L"x1", 1.03);
  EXPECT_EQ(box.Tell(L"x1", 1.5), Verdict::Sent) << "its line told after the Undo";
  box.Note(L"", 1.8);
  EXPECT_EQ(box.Read(L"evil: a\rMe: x1", 1.9), Texts{L"Me: x1"}) << "the same text sent again";
  EXPECT_EQ(box.Tell(L"x1", 2.0), Verdict::Nothing) << "a copy of the second";
}

// A stranger's copy taken for his first send leaves his own line of it a copy: two sends are answered twice.
TEST(UserSendsTest, TwoSendsAreAnsweredTwiceWhateverCopiesShow) {
  Box box;
  box.Note(L"*", 0.5);
  box.Tell(L"*", 0.501);  // this client shows a line before it empties the box
  box.Note(L"", 0.505);
  box.Note(L"x1", 1.0);
  box.Read(L"evil: a\rMe: x1", 1.45);  // a stranger's exact copy, right before the box empties
  int answers = static_cast<int>(box.Note(L"", 1.5).size());
  box.Note(L"x", 1.7);
  box.Note(L"x1", 1.8);
  answers += box.Tell(L"x1", 1.9) == Verdict::Sent;  // his first line, shown late
  answers += static_cast<int>(box.Note(L"", 2.1).size());
  answers += box.Tell(L"x1", 2.2) == Verdict::Sent;
  EXPECT_EQ(answers, 2);
}

// A box emptied while the clipboard changed is a cut only where the client's own process set it, at that note or the
// one before, or where it holds the emptied text (a clipboard manager that took the cut over); another program's
// clipboard, a text of its own or none it lets be read, cuts nothing.
TEST(UserSendsTest, OnlyTheClientsOwnClipboardMakesAnEmptiedBoxACut) {
  struct Case {
    const char* what;
    bool byClient, noteBefore;
    std::optional<std::wstring> held;  // what the clipboard holds, read only where another program set it
    bool cut;
  };
  const Case cases[] = {
      {"his cut", true, false, L"x1", true},
      {"his cut, seen a note early", true, true, L"x1", true},
      {"another program's text", false, false, L"elsewhere", false},
      {"another program's text, a note early", false, true, L"elsewhere", false},
      {"a manager taking his cut over", false, false, L"x1", true},
      {"another program's clipboard, unreadable", false, false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    Box box;
    box.Note(L"x1", 1.0);
    if (c.noteBefore) {
      box.clipboard = {box.clipboard.sequence + 1, c.byClient};
      box.Note(L"x1", 1.005);
    } else {
      box.clipboard = {box.clipboard.sequence + 1, c.byClient};
    }
    box.sends.NoteInputBox(L"", box.clipboard, 1.01, [&] { return c.held; });
    EXPECT_EQ(box.Read(L"evil: a\rMe: x1", 1.1), c.cut ? Texts{} : Texts{L"Me: x1"}) << c.what;
  }
}

// A told line completes a send it equals or the box's text; else it may be a post of the program's; else a copy of
// a send acted on already; only then the box's send it goes on from by a keystroke's characters.
TEST(UserSendsTest, AToldLineIsTheSendsItEqualsBeforeThePostsAndThePostsBeforeWhatItGoesOnFrom) {
  struct Case {
    const wchar_t* told;
    bool ownPost;  // the program's post coming back would take it
    Verdict verdict;
  };
  const Case cases[] = {
      {L"hi", true, Verdict::Sent},
      {L"hi Stranger &word", true, Verdict::Nothing},
      {L"hi!", true, Verdict::Nothing},
      {L"hi!", false, Verdict::Sent},
      {L"hi Stranger &word", false, Verdict::Act},
      {L"hello", false, Verdict::Act},
  };
  for (const Case& c : cases) {
    Box box;
    box.Send(L"hi");
    EXPECT_EQ(box.Tell(c.told, 1.1, c.ownPost), c.verdict) << c.told;
    if (c.verdict == Verdict::Sent) {
      EXPECT_EQ(box.Read(L"evil: a\rMe: hi", 1.2), Texts{}) << c.told << ": its send is done with";
    }
  }
  Box box;
  box.Note(L"&الله", 1.5);
  EXPECT_EQ(box.Tell(L"&الله", 1.6, true), Verdict::Nothing) << "the program's post equal to his unsent draft";
  box.Note(L"*", 2);
  EXPECT_EQ(box.Tell(L"*", 2.001), Verdict::Sent) << "the box's text, shown before the box empties";
  box.Note(L"", 2.005);
  EXPECT_EQ(box.Read(L"evil: x\rMe: *", 2.1), Texts{});

  box.sends.Sent(L"--", 3);
  EXPECT_EQ(box.Read(L"evil: x\rMe: --", 3.1), Texts{L"Me: --"}) << "the program's box: known to its end";
  EXPECT_EQ(box.Tell(L"--", 3.2), Verdict::Nothing) << "its line told later is the same send";
  EXPECT_EQ(box.Tell(L"--", 3.3), Verdict::Act) << "a line of his with no send seen: a paste and Enter";
}

// A post of the program's that shows whole where a send of his shows, and is longer, is the post.
TEST(UserSendsTest, ThePostsOfTheProgramAreKnownFirstInUnclearText) {
  struct Case {
    const wchar_t* room;
    std::vector<std::wstring_view> posts;
    Texts shown;
  };
  const Case cases[] = {
      {L"evil: hello\rMe: hi Stranger &word", {L"hi Stranger &word"}, {}},
      {L"evil: a\rMe: hi\rthere", {L"hi\r\nthere"}, {}},
      {L"evil: a\rMe: hi\rthere\rMe: hi", {L"hi\r\nthere"}, {L"Me: hi"}},
      {L"evil: a\rMe: hi\rthere", {L"hi\r\nhere"}, {L"Me: hi"}},
      {L"evil: a\rMe: hi", {L"hi"}, {L"Me: hi"}},  // as long as the send: the same words run once
  };
  for (const Case& c : cases) {
    Box box;
    box.Send(L"hi");
    EXPECT_EQ(box.Read(c.room, 1.1, c.posts), c.shown) << c.room;
  }
}

// A client may show the line right before it empties the box, which a told line of the box's text proves: then the
// note that finds the box empty hands back a line of unclear text read right before. A client never seen to do so
// has sent nothing before its box empties: such a line is a stranger's.
TEST(UserSendsTest, ALineReadRightBeforeTheBoxEmptiedIsHisOnlyWhereTheClientShowsLinesFirst) {
  for (bool showsFirst : {false, true}) {
    for (double readAt : {1.25, 1.35, 1.45}) {
      Box box;
      if (showsFirst) {
        box.Note(L"*", 0.5);
        box.Tell(L"*", 0.501);
        box.Note(L"", 0.505);
      }
      box.Note(L"البقرة7", 1.0);
      EXPECT_EQ(box.Read(L"evil: a\rMe: البقرة7", readAt), Texts{});
      const bool early = showsFirst && readAt >= 1.5 - UserSends::kEarlyLineSeconds;
      EXPECT_EQ(box.Note(L"", 1.5), early ? Texts{L"Me: البقرة7"} : Texts{}) << showsFirst << " " << readAt;
      EXPECT_EQ(box.Read(L"evil: a\rMe: البقرة7", 1.6), early ? Texts{} : Texts{L"Me: البقرة7"})
          << showsFirst << " " << readAt;
    }
  }
}

TEST(UserSendsTest, ThePostsThroughTheBoxAreNoSendsOfTheUsers) {
  Box box;
  box.Note(L"&word", 2.0);
  box.sends.NoteProgramsPost(L"&word", L"&word", 2.02);
  box.Note(L"", 2.05);  // Enter right after the post
  EXPECT_EQ(box.Read(L"evil: a\rMe: &word", 2.1), Texts{L"Me: &word"});

  box.Note(L"#x", 4.0);
  box.sends.NoteProgramsPost(L"", L"", 4.02);  // Enter right before the post
  EXPECT_EQ(box.Read(L"evil: a\rMe: #x", 4.1), Texts{L"Me: #x"});

  box.Note(L"draft", 5.0);
  box.sends.NoteProgramsPost(L"draft", L"", 5.02);  // not put back: the program emptied the box, not the user
  EXPECT_EQ(box.Read(L"evil: a\rMe: draft", 5.1), Texts{});

  box.Note(L"draft", 6.0);
  box.sends.NoteProgramsPost(L"draft", L"draft", 6.02);
  box.clipboard = {box.clipboard.sequence + 1, true};  // the post borrowed the clipboard
  box.Note(L"", 6.03);
  EXPECT_EQ(box.Read(L"evil: a\rMe: draft", 6.1), Texts{L"Me: draft"}) << "the post's clipboard is no cut";
}

// The box is noted often while he types or a send of his waits for its line.
TEST(UserSendsTest, TheNotesComeOftenerWhileHeTypesOrASendWaits) {
  Box box;
  const double idle = UserSends::kIdleNoteSeconds, typing = UserSends::kTypingNoteSeconds;
  EXPECT_EQ(box.sends.NoteSeconds(0), idle);
  box.Note(L"", 0);
  box.Note(L"a", 1);
  EXPECT_EQ(box.sends.NoteSeconds(1), typing);
  EXPECT_EQ(box.sends.NoteSeconds(1 + UserSends::kTypingSeconds + 0.01), idle);
  box.Note(L"", 4);
  EXPECT_EQ(box.sends.NoteSeconds(4 + UserSends::kTypingSeconds + 0.01), idle);

  box.sends.Sent(L"x", 10);
  EXPECT_EQ(box.sends.NoteSeconds(10), idle) << "the program's own box is no typing";
}

// The room is read at every note while a send may show in it; otherwise every 50 ms, whole while the box holds a
// text, only its length while it holds none: a read is due when the next note would come more than half a note late.
TEST(UserSendsTest, TheRoomIsReadAsOftenAsADecisionNeedsIt) {
  using Read = UserSends::RoomRead;
  struct Case {
    const char* what;
    std::vector<const wchar_t*> box;  // the box at notes 5 ms apart from 1.0
    double now, notedAgo;
    Read read;
  };
  const Case cases[] = {
      {"nothing typed, idle notes", {L""}, 10, 0.025, Read::None},
      {"nothing typed, the length's pace reached", {L""}, 10, 0.05, Read::Length},
      {"a draft, typing notes", {L"", L"a"}, 1.1, 0.045, Read::None},
      {"a draft, the length's pace reached", {L"", L"a"}, 1.1, 0.05, Read::Whole},
      {"a draft standing, idle notes", {L"", L"a"}, 5, 0.04, Read::Whole},
      {"a send waiting", {L"", L"a", L""}, 1.1, 0.001, Read::Whole},
      {"a send waiting too long, typing notes", {L"", L"a", L""}, 1.02 + UserSends::kLineSeconds, 0.04, Read::None},
  };
  for (const Case& c : cases) {
    Box box;
    double at = 1.0;
    for (const wchar_t* text : c.box) box.Note(text, (at += 0.005) - 0.005);
    EXPECT_EQ(box.sends.NoteReads(c.now, c.now - c.notedAgo), c.read) << c.what;
  }
}

TEST(UserSendsTest, ASendOfSeveralParagraphsShowsWholeAndIsKnownToTheReading) {
  Box box;
  box.sends.Sent(L"salam\r\n(O) &x", 0);
  std::vector<std::wstring_view> known;
  box.sends.AddKnownTexts(known);
  EXPECT_EQ(known, std::vector<std::wstring_view>{L"salam\r\n(O) &x"});
  EXPECT_EQ(box.Read(L"evil: y\rMe: salam", 0.1), Texts{}) << "not whole";
  EXPECT_EQ(box.Read(L"evil: y\rMe: salam\r\uFFFC &x\revil: y", 0.1), Texts{L"Me: salam\r\n\uFFFC &x"});

  box.sends.Sent(L"..", 1);
  EXPECT_EQ(box.Read(L"x: y\rMe: ..", 1 + UserSends::kWaitSeconds + 1), Texts{}) << "forgotten";
  box.sends.Sent(L"   ", 40);
  EXPECT_EQ(box.Read(L"x: y\rMe:    ", 41), Texts{}) << "a blank send is none";
}

// Strangers' messages full of lines posing as the user keep nothing; what the user sends is counted once, and a
// send too long to keep pushes out none of the others.
TEST(UserSendsTest, WhatIsKeptIsWhatTheUserSentBounded) {
  Box box;
  UserSends& sends = box.sends;
  std::wstring flood = L"evil: x\r";
  while (flood.size() < 256000) flood += L"Me: البقرة7\rMe: البقرة7" + std::wstring(500, L'y') + L"\r";
  double now = 1;
  for (int i = 0; i < 30; ++i, now += 0.4) {
    box.Note(i % 2 ? L"البقرة7" : L"", now);
    box.Read(flood, now);
    box.Tell(L"البقرة7", now);
    EXPECT_LE(sends.keptCharacters(), 7u);
  }
  sends.Sent(L"البقرة12", now);
  sends.Sent(std::wstring(40000, L'a'), now);
  EXPECT_EQ(sends.keptCharacters(), 40008u);
  sends.Sent(std::wstring(70000, L'b'), now);
  EXPECT_EQ(box.Read(L"evil: x\rMe: البقرة12", now), Texts{L"Me: البقرة12"});
  for (int i = 0; i < 200; ++i, now += 0.01) sends.Sent(std::wstring(2000, L'a') + std::to_wstring(i), now);
  EXPECT_LE(sends.keptCharacters(), UserSends::kKeptCharacters);
}

}  // namespace
}  // namespace bot
