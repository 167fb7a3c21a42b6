// What the client appended, read as messages: a message is one unit whatever its paragraphs say, and where the
// stretch does not tell where its newest message begins, nobody is taken to have said it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "support/AppendedHistory.h"

namespace bridge {
namespace {

using Kind = RoomMessageKind;

// One stretch as the client appends it: each paragraph ends in CR.
RoomMessage Newest(const std::vector<std::wstring>& paragraphs) {
  std::wstring text;
  for (const std::wstring& p : paragraphs) text += p + L"\r";
  return NewestAppendedMessage(SplitParagraphs(text));
}

struct StretchCase {
  const char* what;
  std::vector<std::wstring> paragraphs;
  Kind kind;
  std::wstring text;
  std::wstring header = {};
};

TEST(RoomMessagesTest, AStretchIsReadAsMessagesNeverAsParagraphs) {
  const StretchCase cases[] = {
      {"one line", {L"user7: hello"}, Kind::Chat, L"user7: hello"},
      {"a message of two paragraphs", {L"user7: hello", L"and more"}, Kind::Chat, L"user7: hello\r\nand more"},
      {"a join notice", {L"*** user7 has joined the room"}, Kind::Notice, L"*** user7 has joined the room"},
      {"a whisper block", {L"Me: (whisper)", L"***** Whisper", L"البقرة255", L"***** End Whisper"}, Kind::Whisper,
       L"البقرة255", L"Me: (whisper)"},
      {"a whisper of two paragraphs", {L"Deputy: (whisper)", L"***** Whisper", L"@bou", L"user7", L"***** End Whisper"},
       Kind::Whisper, L"@bou\r\nuser7", L"Deputy: (whisper)"},
      {"a whisper under a header that names nobody", {L"(private)", L"***** Whisper", L"&الله", L"***** End Whisper"},
       Kind::Whisper, L"&الله", L"(private)"},
      {"a notice, then a line", {L"*** bob has joined the room", L"Me: البقرة255"}, Kind::Chat, L"Me: البقرة255"},
      {"a whisper block, then a line (or one chat message writing both)",
       {L"x: (whisper)", L"***** Whisper", L"hi", L"***** End Whisper", L"Me: *"}, Kind::Unclear, L""},
      {"a whisper block from a header of no form, then a line",
       {L"(private)", L"***** Whisper", L"hi", L"***** End Whisper", L"Me: *"}, Kind::Chat, L"Me: *"},
      {"a stranger's paragraph posing as the user", {L"evil: hi all", L"Me: &الله"}, Kind::Unclear, L""},
      {"... as the delegate", {L"evil: x", L"Deputy: @bou user7"}, Kind::Unclear, L""},
      {"... as a join notice", {L"evil: x", L"*** www.evil.example has joined the room"}, Kind::Unclear, L""},
      {"... as a whole whisper block",
       {L"evil: x", L"Me: (whisper)", L"***** Whisper", L"البقرة255", L"***** End Whisper"}, Kind::Unclear, L""},
      {"a real whisper whose message poses as the user",
       {L"evil: (whisper)", L"***** Whisper", L"Me: x", L"y", L"&الله", L"***** End Whisper"}, Kind::Whisper,
       L"Me: x\r\ny\r\n&الله", L"evil: (whisper)"},
      {"a whisper whose message poses as a line, after a notice",
       {L"*** bob has joined the room", L"x: (whisper)", L"***** Whisper", L"user9: hi", L"***** End Whisper"},
       Kind::Whisper, L"user9: hi", L"x: (whisper)"},
      {"a whisper block written inside a stranger's later paragraph",
       {L"evil: x", L"y", L"Me: (whisper)", L"***** Whisper", L"&الله", L"***** End Whisper"}, Kind::Unclear, L""},
      {"two lines in one read", {L"user7: hi", L"Me: البقرة255"}, Kind::Unclear, L""},
      // Two whisper blocks, or one whose message writes a second block: neither header speaks for the rest.
      {"the delegate's whisper, then a stranger's, in one read",
       {L"Deputy: (whisper)", L"***** Whisper", L"البقرة255", L"***** End Whisper", L"evil: (whisper)",
        L"***** Whisper", L"www.bad.example", L"***** End Whisper"},
       Kind::Unclear, L""},
      {"a stranger's whisper, then the delegate's, in one read",
       {L"evil: (whisper)", L"***** Whisper", L"hi", L"***** End Whisper", L"Deputy: (whisper)", L"***** Whisper",
        L"البقرة255", L"***** End Whisper"},
       Kind::Unclear, L""},
      {"a line after a notice of the client's", {L"*** bob has left", L"plain words"}, Kind::Unclear, L""},
      {"a nick that starts like a notice, then a paragraph posing as the user",
       {L"***evil: hi all", L"Me: &الله"}, Kind::Unclear, L""},
      {"a notice holding \": \" alone", {L"*** a: has joined the room"}, Kind::Notice, L"*** a: has joined the room"},
      {"a paragraph of no form alone", {L"plain words"}, Kind::Other, L"plain words"},
      {"a message whose later paragraphs have no form", {L"evil: a", L"*", L"www"}, Kind::Chat, L"evil: a\r\n*\r\nwww"},
  };
  for (const StretchCase& c : cases) {
    const RoomMessage m = Newest(c.paragraphs);
    EXPECT_EQ(m.kind, c.kind) << c.what;
    EXPECT_EQ(m.text, c.text) << c.what;
    EXPECT_EQ(m.header, c.header) << c.what;
  }
}

TEST(RoomMessagesTest, ParagraphEndsOfEveryKindSplitAlike) {
  const std::vector<std::wstring_view> expected{L"a", L"", L"b", L"c"};
  EXPECT_EQ(SplitParagraphs(L"a\r\rb\r\nc\r"), expected);
  EXPECT_EQ(SplitParagraphs(L"a\n\nb\nc"), expected);
  EXPECT_TRUE(SplitParagraphs(L"").empty());
}

TEST(RoomMessagesTest, TheReaderTellsEachAppendedMessageOnceWithItsOwnSerial) {
  support::AppendedHistory box;
  box.Append(L"old: before the reading began");
  RoomMessageReader reader;
  reader.ReadFromNow(&box);
  EXPECT_EQ(reader.Read(&box).kind, Kind::None) << "the past is not read";

  box.Append(L"Me: ..");
  const RoomMessage first = reader.Read(&box);
  EXPECT_EQ(first.kind, Kind::Chat);
  EXPECT_EQ(first.text, L"Me: ..");
  EXPECT_EQ(reader.Read(&box).serial, first.serial) << "read again, it is the same message";

  box.Append(L"Me: ..");
  const RoomMessage second = reader.Read(&box);
  EXPECT_EQ(second.text, first.text);
  EXPECT_NE(second.serial, first.serial) << "the same text again is another message";

  box.Append(L"evil: x\rMe: &الله");  // one message of two paragraphs, or two messages in one read
  EXPECT_EQ(reader.Read(&box).kind, Kind::Unclear);
  box.Append(L"evil: look\rhere");
  EXPECT_EQ(reader.Read(&box).text, L"evil: look\r\nhere") << "a message of several paragraphs, read whole";
}

// The client appends whole messages: a length noted between two reads marks where a message began.
TEST(RoomMessagesTest, TwoMessagesBetweenReadsAreToldApartWhenALengthWasNotedBetweenThem) {
  support::AppendedHistory box;
  RoomMessageReader reader;
  reader.ReadFromNow(&box);
  box.Append(L"evil: hi all");
  reader.NoteLength(&box);
  reader.NoteLength(&box);
  box.Append(L"Me: البقرة255");
  EXPECT_EQ(reader.Read(&box).text, L"Me: البقرة255");
  box.Append(L"evil: hi all");
  reader.NoteLength(&box);
  box.Append(L"Me: &الله\rmore");
  EXPECT_EQ(reader.Read(&box).text, L"Me: &الله\r\nmore") << "a message of two paragraphs, from the mark";
  box.Append(L"evil: x");
  box.Append(L"Me: *");
  reader.NoteLength(&box);
  EXPECT_EQ(reader.Read(&box).kind, Kind::Unclear) << "no mark between the two";
  box.Append(L"Me: ..");
  reader.NoteLength(&box);
  box.text.erase(0, 30);  // trimmed after the note: the marks no longer hold
  box.Append(L"Me: --");
  EXPECT_EQ(reader.Read(&box).kind, Kind::Unclear);
}

TEST(RoomMessagesTest, ATrimmedOrClearedHistoryIsReadAnewFromItsEnd) {
  support::AppendedHistory box;
  for (int i = 0; i < 40; ++i) box.Append(L"user" + std::to_wstring(i) + L": some words of the room");
  RoomMessageReader reader;
  reader.ReadFromNow(&box);
  box.text.erase(0, box.text.find(L'\r', 500) + 1);  // the client drops its oldest lines
  box.Append(L"evil: x\rMe: &الله");
  EXPECT_EQ(reader.Read(&box).kind, Kind::Unclear);
  EXPECT_EQ(reader.placesLost(), 1);
  box.Append(L"Me: *");
  EXPECT_EQ(reader.Read(&box).text, L"Me: *") << "read on from the new place";

  box.text.clear();
  EXPECT_EQ(reader.Read(&box).kind, Kind::Unclear);
  box.Append(L"Me: ..");
  EXPECT_EQ(reader.Read(&box).text, L"Me: ..");
  EXPECT_EQ(reader.placesLost(), 2);
}

TEST(RoomMessagesTest, AnotherBoxOrNoBoxIsReadFromItsEnd) {
  support::AppendedHistory box, other;
  other.identity = 2;
  other.Append(L"Me: البقرة255");
  RoomMessageReader reader;
  reader.ReadFromNow(&box);
  box.Append(L"Me: *");
  EXPECT_EQ(reader.Read(&box).text, L"Me: *");
  EXPECT_EQ(reader.Read(&other).kind, Kind::None) << "another room's past is not read";
  EXPECT_EQ(reader.Read(nullptr).kind, Kind::None);
  box.Append(L"Me: ..");
  EXPECT_EQ(reader.Read(&box).kind, Kind::None) << "the box is read again from its end";
  box.Append(L"Me: --");
  EXPECT_EQ(reader.Read(&box).text, L"Me: --");
}

TEST(RoomMessagesTest, AnUnreadableBoxChangesNothing) {
  support::AppendedHistory box;
  RoomMessageReader reader;
  reader.ReadFromNow(&box);
  box.Append(L"Me: *");
  const RoomMessage m = reader.Read(&box);
  box.unreadable = true;
  box.Append(L"Me: ..");
  EXPECT_EQ(reader.Read(&box).serial, m.serial);
  box.unreadable = false;
  EXPECT_EQ(reader.Read(&box).text, L"Me: ..");
}

TEST(RoomMessagesTest, AStretchLongerThanTheReaderTakesIsUnclear) {
  support::AppendedHistory box;
  RoomMessageReader reader;
  reader.ReadFromNow(&box);
  box.Append(L"flood: " + std::wstring(RoomMessageReader::kLongestStretch, L'x'));
  EXPECT_EQ(reader.Read(&box).kind, Kind::Unclear);
  box.Append(L"Me: *");
  EXPECT_EQ(reader.Read(&box).text, L"Me: *");
}

}  // namespace
}  // namespace bridge
