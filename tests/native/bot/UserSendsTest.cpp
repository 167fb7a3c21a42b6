// The user's sends, known from the room's input box: each a request of its own, acted on once, where its line
// shows.
#include "bot/UserSends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"

namespace bot {
namespace {

using Verdict = UserSends::Verdict;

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

TEST(UserSendsTest, ABoxEmptiedAfterHoldingATextSentIt) {
  UserSends sends;
  sends.NoteInputBox(L"البقرة", 0.0);
  sends.NoteInputBox(L"البقرة255", 0.05);
  sends.NoteInputBox(L"", 0.1);
  const std::wstring room = L"evil: hi\rMe: البقرة255\rMe: البقرة255\r";
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(room), 0.2)), std::vector<std::wstring>{L"Me: البقرة255"})
      << "where nobody can be told to have written it, the send shows once";
  EXPECT_TRUE(sends.TakeShown(Stretch(room), 0.3).empty());

  sends.NoteInputBox(L"draft", 1.0);
  sends.NoteInputBox(L"draft and more", 1.05);  // typed on: no send
  sends.NoteProgramsPost(L"draft and more", L"draft and more", 1.07);  // the program cut it and put it back
  sends.NoteInputBox(std::nullopt, 1.15);
  sends.NoteInputBox(L"", 1.2);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"Me: draft and more\rMe: draft"), 1.3).empty());
}

TEST(UserSendsTest, ASendIsActedOnOnceWhereverItsLineShows) {
  UserSends sends;
  sends.Sent(L"..", 0);
  EXPECT_EQ(sends.TellLine(Told(L".."), 0.1), Verdict::ActSent) << "told as his: acted on, paired with its send";
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: x\rMe: .."), 0.2).empty()) << "a copy of it, later";

  sends.Sent(L"--", 1);
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: x\rMe: --"), 1.1)), std::vector<std::wstring>{L"Me: --"});
  EXPECT_EQ(sends.TellLine(Told(L"--"), 1.2), Verdict::Nothing) << "its line told later is the same send";
  EXPECT_EQ(sends.TellLine(Told(L"--"), 1.3), Verdict::Act) << "a line of his with no send seen: a paste and Enter";

  // A client that shows the line before it empties the box.
  sends.NoteInputBox(L"*", 2);
  EXPECT_EQ(sends.TellLine(Told(L"*"), 2.01), Verdict::ActSent);
  sends.NoteInputBox(L"", 2.05);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: x\rMe: *"), 2.1).empty());
  sends.NoteInputBox(L"&الله", 3);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: x\rMe: &الله"), 3.01).empty());
  sends.NoteInputBox(L"", 3.05);
  EXPECT_EQ(Texts(sends.TakeDue()), std::vector<std::wstring>{L"Me: &الله"});
  EXPECT_TRUE(sends.TakeDue().empty());
}

// The line shows before the box empties and is read, then a later note still sees the box full: the send is
// paired with its line by the first note that saw its text, and a copy of it later runs nothing.
TEST(UserSendsTest, ALineReadBeforeItsBoxEmptiesIsPairedByTheFirstNoteThatSawItsText) {
  for (bool told : {false, true}) {
    UserSends sends;
    sends.NoteInputBox(L"البقرة7", 1.0);
    const std::wstring line = L"Me: البقرة7";
    if (told) {
      EXPECT_EQ(sends.TellLine(Told(L"البقرة7"), 1.2), Verdict::ActSent);
    } else {
      EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: hi\r" + line), 1.2).empty());
    }
    sends.NoteInputBox(L"البقرة7", 1.25);
    sends.NoteInputBox(L"", 1.3);
    EXPECT_EQ(Texts(sends.TakeDue()), told ? std::vector<std::wstring>{} : std::vector<std::wstring>{line}) << told;
    EXPECT_TRUE(sends.TakeShown(Stretch(L"ok\r" + line), 3.0).empty()) << "a stranger's copy later: " << told;
    EXPECT_FALSE(sends.Waiting()) << told;
  }
}

// Two sends of one text are two requests; the program's post cutting the draft and putting it back is no send,
// and Enter right after it is one.
TEST(UserSendsTest, EverySendIsARequestOfItsOwnWhateverThePostsAroundIt) {
  UserSends sends;
  for (double at : {1.0, 1.1}) {
    sends.NoteInputBox(L"..", at);
    sends.NoteInputBox(L"", at + 0.05);
  }
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: a\rMe: ..\revil: b\rMe: .."), 1.2)),
            (std::vector<std::wstring>{L"Me: ..", L"Me: .."}));

  sends.NoteInputBox(L"&word", 2.0);
  sends.NoteProgramsPost(L"&word", L"&word", 2.02);
  sends.NoteInputBox(L"", 2.05);  // Enter right after the post
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: a\rMe: &word"), 2.1)), std::vector<std::wstring>{L"Me: &word"});
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: copy\rMe: &word"), 3.0).empty()) << "once";

  sends.NoteInputBox(L"#x", 4.0);
  sends.NoteProgramsPost(L"", L"", 4.02);  // Enter right before the post
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: a\rMe: #x"), 4.1)), std::vector<std::wstring>{L"Me: #x"});

  sends.NoteInputBox(L"draft", 5.0);
  sends.NoteProgramsPost(L"draft", L"", 5.02);  // not put back: the program emptied the box, not the user
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: a\rMe: draft"), 5.1).empty());
}

// A send noted before the user's last keystroke, or before the next line he began, takes the line of his that goes
// on from it, once no line shows it whole for a while: the one that adds the fewest characters.
TEST(UserSendsTest, ASendNotedBeforeTheLastKeystrokeTakesTheLineThatGoesOnFromIt) {
  for (const wchar_t* next : {L"", L"ا"}) {
    UserSends sends;
    sends.NoteInputBox(L"البقرة2", 1.0);
    sends.NoteInputBox(next, 1.05);
    EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: a\rMe: البقرة2999\rMe: البقرة25\revil: b"), 1.1).empty());
    sends.NoteInputBox(next, 1.5);
    EXPECT_TRUE(sends.TakeDue().empty()) << "not yet";
    sends.NoteInputBox(next, 1.55);
    EXPECT_EQ(Texts(sends.TakeDue()), std::vector<std::wstring>{L"Me: البقرة25"}) << next;
  }
  UserSends sends;
  sends.NoteInputBox(L"البقرة2", 1.0);
  sends.NoteInputBox(L"", 1.05);
  EXPECT_EQ(sends.TellLine(Told(L"البقرة25"), 1.1), Verdict::ActSent) << "told as his: at once";
  EXPECT_TRUE(sends.TakeShown(Stretch(L"evil: a\rMe: البقرة25"), 1.2).empty()) << "a copy";
}

TEST(UserSendsTest, ASendOfSeveralParagraphsShowsWholeAndIsKnownToTheReading) {
  UserSends sends;
  sends.Sent(L"salam\r\n(O) &x", 0);
  EXPECT_EQ(Texts(sends.TakeShown(Stretch(L"evil: y\rMe: salam\r\uFFFC &x\revil: y"), 0.1)),
            std::vector<std::wstring>{L"Me: salam\r\n\uFFFC &x"});
  std::vector<std::wstring_view> known;
  sends.AddKnownTexts(known);
  EXPECT_EQ(known, std::vector<std::wstring_view>{L"salam\r\n(O) &x"});
}

TEST(UserSendsTest, ASendNotShownInTimeIsForgotten) {
  UserSends sends;
  sends.Sent(L"..", 0);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"x: y\rMe: .."), UserSends::kWaitSeconds + 1).empty());
  sends.Sent(L"   ", 40);
  EXPECT_TRUE(sends.TakeShown(Stretch(L"x: y\rMe:    "), 41).empty()) << "a blank send is none";
}

// Strangers' messages full of lines posing as the user, long ones among them, keep nothing beyond the bound,
// whatever the box holds.
TEST(UserSendsTest, WhatIsKeptForPairingIsBounded) {
  UserSends sends;
  std::wstring flood = L"evil: x\r";
  while (flood.size() < 256000) flood += L"Me: البقرة7\rMe: " + std::wstring(500, L'y') + L"\r";
  double now = 1;
  for (int i = 0; i < 30; ++i, now += 0.4) {
    sends.NoteInputBox(i % 2 ? L"البقرة7" : L"", now);
    sends.TakeShown(Stretch(flood), now);
    sends.TellLine(Told(L"البقرة7"), now);
    EXPECT_LE(sends.keptCharacters(), UserSends::kKeptCharacters);
  }
  for (int i = 0; i < 200; ++i, now += 0.01) sends.Sent(std::wstring(2000, L'a') + std::to_wstring(i), now);
  EXPECT_LE(sends.keptCharacters(), UserSends::kKeptCharacters);
}

}  // namespace
}  // namespace bot
