// The user's sends, known from the room's input box: each acted on once, where its line shows.
#include "bot/UserSends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"

namespace bot {
namespace {

std::vector<std::wstring_view> Paragraphs(const std::wstring& text) { return bridge::SplitParagraphs(text); }

TEST(UserSendsTest, ABoxEmptiedAfterHoldingATextSentIt) {
  UserSends sends;
  sends.NoteInputBox(L"البقرة", 0.0);
  sends.NoteInputBox(L"البقرة255", 0.05);
  sends.NoteInputBox(L"", 0.1);
  const std::wstring room = L"evil: hi\rMe: البقرة255\rMe: البقرة255\r";
  EXPECT_EQ(sends.TakeShown(Paragraphs(room), L"Me", 0.2), std::vector<std::wstring>{L"Me: البقرة255"})
      << "where nobody can be told to have written it, the send shows once";
  EXPECT_TRUE(sends.TakeShown(Paragraphs(room), L"Me", 0.3).empty());

  sends.NoteInputBox(L"draft", 1.0);
  sends.NoteInputBox(L"another draft", 1.05);  // typed over: no send
  sends.ForgetInputBox();                      // the program cut the draft, posted, and put it back
  sends.NoteInputBox(L"", 1.1);
  sends.NoteInputBox(std::nullopt, 1.15);
  sends.NoteInputBox(L"", 1.2);
  EXPECT_TRUE(sends.TakeShown(Paragraphs(L"Me: another draft\rMe: draft"), L"Me", 1.3).empty());
}

TEST(UserSendsTest, ASendIsActedOnOnceWhereverItsLineShows) {
  UserSends sends;
  sends.Sent(L"..", 0);
  EXPECT_TRUE(sends.ActOnTold(L"..", 0.1)) << "told as his: acted on, paired with its send";
  EXPECT_TRUE(sends.TakeShown(Paragraphs(L"evil: x\rMe: .."), L"Me", 0.2).empty()) << "a copy of it, later";

  sends.Sent(L"--", 1);
  EXPECT_EQ(sends.TakeShown(Paragraphs(L"evil: x\rMe: --"), L"Me", 1.1), std::vector<std::wstring>{L"Me: --"});
  EXPECT_FALSE(sends.ActOnTold(L"--", 1.2)) << "its line told later is the same send";
  EXPECT_TRUE(sends.ActOnTold(L"--", 1.3)) << "a line of his with no send seen: a paste and Enter";

  // A client that shows the line before it empties the box.
  sends.NoteInputBox(L"*", 2);
  EXPECT_TRUE(sends.ActOnTold(L"*", 2.01));
  sends.NoteInputBox(L"", 2.05);
  EXPECT_TRUE(sends.TakeShown(Paragraphs(L"evil: x\rMe: *"), L"Me", 2.1).empty());
  sends.NoteInputBox(L"&الله", 3);
  EXPECT_TRUE(sends.TakeShown(Paragraphs(L"evil: x\rMe: &الله"), L"Me", 3.01).empty());
  sends.NoteInputBox(L"", 3.05);
  EXPECT_EQ(sends.TakeDue(), std::vector<std::wstring>{L"Me: &الله"});
  EXPECT_TRUE(sends.TakeDue().empty());
}

TEST(UserSendsTest, AShownSendOfSeveralParagraphsIsWholeOrNotAtAll) {
  UserSends sends;
  sends.Sent(L"salam\r\n(O) &x", 0);
  EXPECT_EQ(sends.ShownAt(Paragraphs(L"Me: salam\r\uFFFC &x\revil: y"), L"Me"), 2u) << "an emoticon as a picture";
  EXPECT_EQ(sends.ShownAt(Paragraphs(L"Me: salam\revil: y"), L"Me"), 0u);
  EXPECT_EQ(sends.ShownAt(Paragraphs(L"evil: salam\r\uFFFC &x"), L"Me"), 0u);
  EXPECT_EQ(sends.ShownAt(Paragraphs(L"Me: salam\r(O) &x"), L"ME"), 2u) << "the own nick as nicks compare";
  EXPECT_EQ(sends.ShownAt(Paragraphs(L"Me: salam\r(O) &x"), L""), 0u) << "no own nick, no line of his";
}

TEST(UserSendsTest, ASendNotShownInTimeIsForgotten) {
  UserSends sends;
  sends.Sent(L"..", 0);
  EXPECT_TRUE(sends.TakeShown(Paragraphs(L"x: y\rMe: .."), L"Me", UserSends::kWaitSeconds + 1).empty());
  sends.Sent(L"   ", 40);
  EXPECT_TRUE(sends.TakeShown(Paragraphs(L"x: y\rMe:    "), L"Me", 41).empty()) << "a blank send is none";
}

}  // namespace
}  // namespace bot
