// The user's sends, known from the room's input box: only what his box surely sent, and acted on once, where its
// line shows.
#include "bot/UserSends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"

namespace bot {
namespace {

using Verdict = UserSends::Verdict;
constexpr double kDecided = UserSends::kCandidateSeconds + 0.01;

// A stretch of the room (paragraphs separated by CR) that the reading could not tell apart; the user is "Me".
bridge::RoomMessage Stretch(const std::wstring& text) {
  return bridge::UnclearMessage(text, bridge::KnownOwnTexts(L"Me", {}));
}
// A line the reading tells as the user's.
bridge::RoomMessage Told(const std::wstring& body) { return bridge::AppendedMessages(L"Me: " + body).front(); }

std::vector<std::wstring> Texts(const std::vector<bridge::RoomMessage>& messages) {
  std::vector<std::wstring> texts;
  for (const bridge::RoomMessage& m : messages) texts.push_back(m.text);
  return texts;
}

// The box held text at 1.0 and was empty at 1.05: a send.
void SendFromBox(UserSends& sends, const std::wstring& text, double at = 1.0) {
  sends.NoteInputBox(text, at);
  sends.NoteInputBox(L"", at + 0.05);
}

TEST(UserSendsTest, ABoxEmptiedAfterHoldingATextSentItAndItsLineShowsOnceNoOtherCouldBe) {
  UserSends sends;
  sends.NoteInputBox(L"البقرة", 0.0);
  SendFromBox(sends, L"البقرة255", 0.05);
  const std::wstring room = L"evil: hi\rMe: البقرة255\rMe: البقرة255\r";
  EXPECT_TRUE(sends.TakeShown(Stretch(room), 0.2).empty()) << "a box's send waits for every line that could be its";
  EXPECT_TRUE(sends.TakeDue(0.3).empty());
  EXPECT_EQ(Texts(sends.TakeDue(0.1 + kDecided)), std::vector<std::wstring>{L"Me: البقرة255"})
      << "the same words twice are one line: a copy";
  EXPECT_TRUE(sends.TakeShown(Stretch(room), 2.0).empty());
  EXPECT_TRUE(sends.TakeDue(3.0).empty());

  sends.NoteInputBox(L"draft", 5.0);
  sends.NoteProgramsPost(L"draft", L"draft", 5.07);  // the program cut it and put it back
  sends.NoteInputBox(std::nullopt, 5.15);
  sends.NoteInputBox(L"", 5.2);  // the box unread in between: no send known
  sends.TakeShown(Stretch(L"evil: x\rMe: draft"), 5.3);
  EXPECT_TRUE(sends.TakeDue(5.2 + kDecided).empty());
}

// A box's send may have been noted before its last keystroke: the lines that go on from it by one keystroke are its
// line too, and it takes one only where no other could be.
TEST(UserSendsTest, ABoxsSendTakesTheOneLineOfUnclearTextThatCouldBeIts) {
  struct Case {
    const wchar_t* room;
    const wchar_t* taken;  // nothing: none
  };
  const Case cases[] = {
      {L"evil: a\rMe: البقرة2999\rMe: البقرة25\revil: b", L"Me: البقرة25"},
      {L"evil: a\rMe: البقرة2\revil: b", L"Me: البقرة2"},
      {L"evil: a\rMe: البقرة25\rMe: البقرة26", nullptr},
      {L"evil: a\rMe: البقرة2\rMe: البقرة25", nullptr},
      {L"evil: a\rMe: البقرة2 &كذب", nullptr},
      {L"evil: a\rMe: البقرة210", L"Me: البقرة210"},
      {L"evil: a\rMe: البقرة2100", nullptr},
  };
  for (const Case& c : cases) {
    UserSends sends;
    SendFromBox(sends, L"البقرة2");
    EXPECT_TRUE(sends.TakeShown(Stretch(c.room), 1.1).empty()) << c.room;
    EXPECT_TRUE(sends.TakeDue(1.5).empty()) << c.room;
    EXPECT_EQ(Texts(sends.TakeDue(1.05 + kDecided)), c.taken ? std::vector<std::wstring>{c.taken}
                                                              : std::vector<std::wstring>{})
        << c.room;
  }
  UserSends sends;
  SendFromBox(sends, L"البقرة2");
  EXPECT_EQ(sends.TellLine(Told(L"البقرة25"), 1.1), Verdict::Sent) << "told as his: at once";
  sends.TakeShown(Stretch(L"evil: a\rMe: البقرة25"), 1.2);
  EXPECT_TRUE(sends.TakeDue(1.05 + kDecided).empty()) << "a copy";

  SendFromBox(sends, L"البقرة3", 3.0);
  sends.TakeShown(Stretch(L"evil: a\rMe: البقرة3"), 3.05 + kDecided);
  EXPECT_TRUE(sends.TakeDue(3.1 + kDecided).empty()) << "a line shown too long after its box emptied";
}

// Nothing but an emptied box is a send.
TEST(UserSendsTest, OnlyAnEmptiedBoxSends) {
  struct Case {
    const char* what;
    std::vector<const wchar_t*> box;  // the box at each note, 50 ms apart from 1.0
  };
  const Case cases[] = {
      {"an edit fixed with Backspace", {L"البقرة26", L"البقرة2", L"البقرة25"}},
      {"the whole text replaced", {L"البقرة26", L"ا"}},
      {"a cut, pasted back", {L"البقرة26", L"", L"البقرة26"}},
  };
  for (const Case& c : cases) {
    UserSends sends;
    double at = 1.0;
    for (const wchar_t* text : c.box) {
      sends.NoteInputBox(text, at);
      at += 0.05;
    }
    sends.TakeShown(Stretch(L"evil: a\rMe: البقرة26"), at);
    EXPECT_TRUE(sends.TakeDue(at + kDecided).empty()) << c.what;
  }
  // A client may show the line right before it empties the box; a line read longer before is no line of its.
  for (double readAt : {1.05, 1.35}) {
    UserSends sends;
    sends.NoteInputBox(L"البقرة7", 1.0);
    sends.TakeShown(Stretch(L"evil: a\rMe: البقرة7"), readAt);
    sends.NoteInputBox(L"البقرة7", 1.4);
    sends.NoteInputBox(L"", 1.5);
    EXPECT_EQ(Texts(sends.TakeDue(1.5 + kDecided)),
              readAt < 1.5 - UserSends::kEarlyLineSeconds ? std::vector<std::wstring>{}
                                                          : std::vector<std::wstring>{L"Me: البقرة7"})
        << "read at " << readAt << " while the box held it";
  }
}

TEST(UserSendsTest, ALineToldAsHisCompletesItsSendAndACopyLaterRunsNothing) {
  UserSends sends;
  sends.Sent(L"..", 0);
  EXPECT_EQ(sends.TellLine(Told(L".."), 0.1), Verdict::Sent);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: x\rMe: .."), 0.2).empty()) << "a copy of it, later";

  sends.Sent(L"--", 1);
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: x\rMe: --"), 1.1)), std::vector<std::wstring>{L"Me: --"})
      << "the program's box knows its send to its end: at once";
  EXPECT_EQ(sends.TellLine(Told(L"--"), 1.2), Verdict::Nothing) << "its line told later is the same send";
  EXPECT_EQ(sends.TellLine(Told(L"--"), 1.3), Verdict::Act) << "a line of his with no send seen: a paste and Enter";

  // A client that shows the line before it empties the box.
  sends.NoteInputBox(L"*", 2);
  EXPECT_EQ(sends.TellLine(Told(L"*"), 2.01), Verdict::Sent);
  sends.NoteInputBox(L"", 2.05);
  sends.TakeShown(Stretch(L"evil: x\rMe: *"), 2.1);
  EXPECT_TRUE(sends.TakeDue(2.05 + kDecided).empty());
  EXPECT_FALSE(sends.Watching(2.05 + kDecided));
}

TEST(UserSendsTest, ThePostsThroughTheBoxAreNoSendsOfTheUsers) {
  UserSends sends;
  sends.NoteInputBox(L"&word", 2.0);
  sends.NoteProgramsPost(L"&word", L"&word", 2.02);
  sends.NoteInputBox(L"", 2.05);  // Enter right after the post
  sends.TakeShown(Stretch(L"evil: a\rMe: &word"), 2.1);
  EXPECT_EQ(Texts(sends.TakeDue(2.05 + kDecided)), std::vector<std::wstring>{L"Me: &word"});

  sends.NoteInputBox(L"#x", 4.0);
  sends.NoteProgramsPost(L"", L"", 4.02);  // Enter right before the post
  sends.TakeShown(Stretch(L"evil: a\rMe: #x"), 4.1);
  EXPECT_EQ(Texts(sends.TakeDue(4.02 + kDecided)), std::vector<std::wstring>{L"Me: #x"});

  sends.NoteInputBox(L"draft", 5.0);
  sends.NoteProgramsPost(L"draft", L"", 5.02);  // not put back: the program emptied the box, not the user
  sends.TakeShown(Stretch(L"evil: a\rMe: draft"), 5.1);
  EXPECT_TRUE(sends.TakeDue(5.02 + kDecided).empty());
}

TEST(UserSendsTest, ASendOfSeveralParagraphsShowsWholeAndIsKnownToTheReading) {
  UserSends sends;
  sends.Sent(L"salam\r\n(O) &x", 0);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: y\rMe: salam"), 0.1).empty()) << "not whole";
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: y\rMe: salam\r\uFFFC &x\revil: y"), 0.1)),
            std::vector<std::wstring>{L"Me: salam\r\n\uFFFC &x"});
  std::vector<std::wstring_view> known;
  sends.AddKnownTexts(known);
  EXPECT_EQ(known, std::vector<std::wstring_view>{L"salam\r\n\uFFFC &x"});
}

TEST(UserSendsTest, ASendNotShownInTimeIsForgotten) {
  UserSends sends;
  sends.Sent(L"..", 0);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"x: y\rMe: .."), UserSends::kWaitSeconds + 1).empty());
  sends.Sent(L"   ", 40);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"x: y\rMe:    "), 41).empty()) << "a blank send is none";
}

// Strangers' messages full of lines posing as the user keep nothing; what the user sends is counted once, and a
// send too long to keep pushes out none of the others.
TEST(UserSendsTest, WhatIsKeptIsWhatTheUserSentBounded) {
  UserSends sends;
  std::wstring flood = L"evil: x\r";
  while (flood.size() < 256000) flood += L"Me: البقرة7\rMe: البقرة7" + std::wstring(500, L'y') + L"\r";
  double now = 1;
  for (int i = 0; i < 30; ++i, now += 0.4) {
    sends.NoteInputBox(i % 2 ? L"البقرة7" : L"", now);
    sends.TakeShown(Stretch(flood), now);
    sends.TellLine(Told(L"البقرة7"), now);
    EXPECT_LE(sends.keptCharacters(), 7u);
  }
  sends.Sent(L"البقرة12", now);
  sends.Sent(std::wstring(40000, L'a'), now);
  EXPECT_EQ(sends.keptCharacters(), 40008u);
  sends.Sent(std::wstring(70000, L'b'), now);
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: x\rMe: البقرة12"), now)), std::vector<std::wstring>{L"Me: البقرة12"});
  for (int i = 0; i < 200; ++i, now += 0.01) sends.Sent(std::wstring(2000, L'a') + std::to_wstring(i), now);
  EXPECT_LE(sends.keptCharacters(), UserSends::kKeptCharacters);
}

}  // namespace
}  // namespace bot
