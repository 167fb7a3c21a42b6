// The reader of a room's history: what each read returns, as the client appends, clears and trims the box between
// the reads and the notes of its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ToldMessages.h"
#include "bridge/roomtext/HistoryPlace.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "support/AppendedHistory.h"

namespace bridge {
namespace {

using Kind = RoomMessageKind;

// The reader: what each read returns.
class ReaderTest : public testing::Test {
 protected:
  ReaderTest() {
    reader.SetOwnNick(L"Me");
    reader.ReadFromNow(&box);
  }
  // Each message told by the next read, as a case expects it.
  std::vector<Told> Read() { return ReadFrom(reader, box); }
  std::vector<Told> ReadFrom(RoomMessageReader& r, support::AppendedHistory& b) {
    std::vector<Told> told;
    for (const RoomMessage& m : r.Read(&b, known.texts())) {
      told.push_back(TellOf(m));
      serials.push_back(m.serial);
    }
    return told;
  }
  // Many lines of the room before the reading begins, none like another.
  void History(int lines) {
    for (int i = 0; i < lines; ++i) box.Append(L"user" + std::to_wstring(i) + L": some words of the room");
    reader.ReadFromNow(&box);
  }
  // Drops the box's oldest whole paragraphs, as many as lines.
  static void DropLines(support::AppendedHistory& b, int lines) {
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) end = b.text.find(L'\r', end) + 1;
    b.text.erase(0, end);
  }
  static Told Chat(const std::wstring& text, bool mayGoOn = false) { return {Kind::Chat, text, {}, {}, mayGoOn}; }
  static Told Unclear(const std::wstring& text = {}) { return {Kind::Unclear, text}; }
  // Whether any message told is a chat message or a whisper of the user or the delegate.
  static bool NamesACommander(const std::vector<Told>& told) {
    return std::ranges::any_of(told, [](const Told& t) {
      return t.kind != Kind::Unclear &&
             (t.text.starts_with(L"Me: ") || t.text.starts_with(L"Deputy: ") || t.header.starts_with(L"Deputy"));
    });
  }

  support::AppendedHistory box;
  RoomMessageReader reader;
  Known known;  // the user's messages the program knows, given to each read
  std::vector<std::uint64_t> serials;
};

TEST_F(ReaderTest, EachAppendedMessageIsToldOnceWithItsOwnSerial) {
  History(40);
  EXPECT_EQ(Read(), std::vector<Told>{}) << "the past is not read";
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: ..")});
  EXPECT_EQ(Read(), std::vector<Told>{}) << "read again, nothing new";
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: ..")});
  EXPECT_NE(serials[0], serials[1]) << "the same text again is another message";
  box.Append(L"evil: look\rhere");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"evil: look\r\nhere")}) << "a message of several paragraphs, whole";
}

// The client appends whole messages: a length noted between two reads marks where a message began.
TEST_F(ReaderTest, MessagesBetweenReadsAreToldApartWhereALengthWasNotedBetweenThem) {
  History(40);
  box.Append(L"evil: www.bad.example");
  reader.NoteLength(&box);
  reader.NoteLength(&box);
  box.Append(L"evil: hi");
  reader.NoteLength(&box);
  box.Append(L"Me: &الله\rmore");
  EXPECT_EQ(Read(), (std::vector<Told>{Chat(L"evil: www.bad.example"), Chat(L"evil: hi"), Chat(L"Me: &الله\r\nmore")}));
  box.Append(L"evil: x");
  box.Append(L"Me: *");
  reader.NoteLength(&box);
  EXPECT_EQ(Read(), (std::vector<Told>{Chat(L"evil: x", true), Unclear(L"Me: *")})) << "no mark between the two";
}

// A length read while the client was writing, or a note torn in the middle of a message, marks nothing.
TEST_F(ReaderTest, AMarkOrAReadsEndInsideAParagraphMarksNothing) {
  History(40);
  box.text += L"evil: Me: &الله Me: ";  // the client is writing the first display line of a long message
  reader.NoteLength(&box);
  box.text += L"&الله\r";
  reader.NoteLength(&box);
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), (std::vector<Told>{Chat(L"evil: Me: &الله Me: &الله"), Chat(L"Me: *")}));

  box.Append(L"Me: ..");
  box.text += L"evil: half";
  EXPECT_EQ(Read(), std::vector<Told>{}) << "the stretch waits for its end, with no mark before it";
  box.text += L" done\r";
  EXPECT_EQ(Read(), (std::vector<Told>{Chat(L"Me: ..", true), Unclear(L"evil: half done")}));
}

// A clear seen by a note costs what came within that note: what comes after is read as before, but for the
// places a short history that begins with a stranger's line leaves open.
TEST_F(ReaderTest, AClearSeenByANoteCostsOnlyWhatCameWithinThatNote) {
  History(40);
  box.Append(L"evil: hi");
  EXPECT_EQ(Read().size(), 1u);
  box.text.clear();  // the user clears the history
  reader.NoteLength(&box);
  box.Append(L"*** evil has joined the room");
  reader.NoteLength(&box);
  box.Append(L"evil: hi");
  reader.NoteLength(&box);
  box.Append(L"Me: &الله");
  EXPECT_EQ(Read(), (std::vector<Told>{{Kind::Notice, L"*** evil has joined the room"}, Chat(L"evil: hi"),
                                       Chat(L"Me: &الله")}));

  box.text.clear();
  box.Append(L"Me: within the clear's note");
  reader.NoteLength(&box);
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), (std::vector<Told>{Unclear(L"Me: within the clear's note"), Chat(L"Me: ..")}));
  EXPECT_EQ(reader.placesLost(), 0);
  EXPECT_EQ(reader.historyChanges(), 2);
}

// A client that drops its oldest lines: the kept text is found where it now stands.
TEST_F(ReaderTest, ATrimIsFollowedToWhereTheTextNowStands) {
  History(1200);  // more than the reader keeps
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
  box.Append(L"Me: ..");
  reader.NoteLength(&box);
  DropLines(box, 1);  // trimmed after the note, by less than comes after it
  box.Append(L"user8: " + std::wstring(60, L'-'));
  EXPECT_EQ(Read(), (std::vector<Told>{Chat(L"Me: ..", true), Unclear(L"user8: " + std::wstring(60, L'-'))}))
      << "the mark was of the text before the trim";
  DropLines(box, 600);  // in half, seen by a note
  reader.NoteLength(&box);
  box.Append(L"Me: --");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: --")});
  EXPECT_EQ(reader.placesLost(), 0);
  EXPECT_EQ(reader.historyChanges(), 2);

  // A client that keeps less than the reader does: what comes with the trim begins nowhere surely, and what
  // comes after it is read as before.
  DropLines(box, 1000);
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), std::vector<Told>{Unclear(L"Me: ..")});
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
}

// A client keeping 500 lines drops as many as a stranger's message adds, and his message holds a copy of the
// room's last lines and a line posing as the user's after it: the copy stands where the kept text stood.
TEST_F(ReaderTest, ACopyOfTheKeptTextNeverMovesThePlaceIntoAStrangersMessage) {
  History(500);
  std::wstring copy;
  for (int i = 490; i < 500; ++i) copy += L"\ruser" + std::to_wstring(i) + L": some words of the room";
  for (const std::wstring& tail : {std::wstring(L"Me: &الله"), std::wstring(L"Deputy: @bou user7")}) {
    const std::wstring message = L"evil: hi\r" + std::wstring(200, L'.') + copy + L"\r" + tail;
    box.Append(message);
    DropLines(box, static_cast<int>(std::ranges::count(message, L'\r')) + 1);
    EXPECT_FALSE(NamesACommander(Read())) << tail;
  }
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
}

// A client that keeps few lines, and a stranger's message longer than all of them, whose padding he chose so that
// what the client keeps of it begins with his copy of the room's last lines: the box then holds nothing but his
// message, and nothing after the copy is anybody's.
TEST_F(ReaderTest, AMessageLongerThanAllTheClientKeepsNeverMovesThePlaceIntoIt) {
  constexpr int kKeeps = 30;
  History(kKeeps);
  std::wstring copy;
  for (int i = kKeeps - 5; i < kKeeps; ++i) copy += L"user" + std::to_wstring(i) + L": some words of the room\r";
  for (const std::wstring& tail : {std::wstring(L"Me: &الله"), std::wstring(L"Deputy: @bou user7")}) {
    const int padding = 40;
    box.Append(L"evil: look" + std::wstring(padding, L'\r') + L"\r" + copy + tail);
    DropLines(box, static_cast<int>(std::ranges::count(box.text, L'\r')) - 6);  // keeps the copy and the tail
    EXPECT_FALSE(NamesACommander(Read())) << tail;
    EXPECT_EQ(reader.placesLost(), 0);
  }
}

TEST_F(ReaderTest, AFloodKeepsThePlaceWhileTheHistoryKeepsItsStart) {
  const std::wstring flood = L"flood: spam spam";
  History(40);
  for (int i = 0; i < 1000; ++i) {
    box.Append(flood);
    if (i % 10 == 0) Read();
  }
  Read();
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
  for (int i = 0; i < 8200; ++i) box.text += L"\r";  // a message of empty paragraphs
  EXPECT_EQ(Read().size(), 1u);
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: ..")});
  EXPECT_EQ(reader.placesLost(), 0);

  // A client that keeps a bounded history: it drops one flood line as a stranger's message comes, which holds
  // that line again and a line posing as the user's.
  for (int i = 0; i < 1000; ++i) box.Append(flood);
  Read();
  DropLines(box, 41);
  box.Append(flood + L"\rMe: &الله");
  EXPECT_FALSE(NamesACommander(Read()));
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
}

// A box read empty (a room chosen with no history) begins where a message begins, and the marks after it
// count; a mark the box has since grown shorter than was of a history now cleared.
TEST_F(ReaderTest, FromAnEmptyBoxTheMarksCountUntilTheBoxIsCleared) {
  box.Append(L"*** evil has joined the room");
  reader.NoteLength(&box);
  box.Append(L"Me: &الله");
  EXPECT_EQ(Read(), (std::vector<Told>{{Kind::Notice, L"*** evil has joined the room"}, Chat(L"Me: &الله")}));

  support::AppendedHistory empty;
  RoomMessageReader fresh;
  fresh.SetOwnNick(L"Me");
  fresh.ReadFromNow(&empty);
  empty.Append(L"Me: salam to all of you");
  fresh.NoteLength(&empty);
  empty.text.clear();  // cleared before a note sees it
  empty.Append(L"*** x has joined the room");
  EXPECT_EQ(ReadFrom(fresh, empty), std::vector<Told>{Unclear(L"*** x has joined the room")});
  empty.Append(L"Bad: hello\rMe: &الله");
  EXPECT_EQ(ReadFrom(fresh, empty), (std::vector<Told>{Chat(L"Bad: hello", true), Unclear(L"Me: &الله")}));
}

// The client's trim of the oldest paragraphs of a history read from empty, cutting into a whisper block: the
// block's inner line is never a message of its own.
TEST_F(ReaderTest, ATrimIntoAWhisperBlockOfAHistoryReadFromEmptyNamesNobody) {
  box.Append(L"evil: hi");
  box.Append(L"Stranger: (whisper)\r***** Whisper\rDeputy: @bou Stranger\r***** End Whisper");
  reader.NoteLength(&box);
  EXPECT_EQ(Read().size(), 2u);
  box.Append(L"user7: one");
  reader.NoteLength(&box);
  DropLines(box, 3);
  box.Append(L"user7: " + std::wstring(80, L'x'));
  EXPECT_FALSE(NamesACommander(Read()));

  support::AppendedHistory b;
  RoomMessageReader r;
  r.ReadFromNow(&b);
  b.Append(L"evil: hi");
  b.Append(L"Stranger: (whisper)\r***** Whisper\rDeputy: @bou Stranger\r***** End Whisper");
  r.NoteLength(&b);
  DropLines(b, 3);
  b.Append(L"user7: one");
  EXPECT_FALSE(NamesACommander(ReadFrom(r, b))) << "trimmed before the first read";
}

// The user's clear, then, before a note sees it, a message of the user's own whose first paragraph is the line
// the history began with: where his message is known, its later paragraphs are his, not messages of their own.
TEST_F(ReaderTest, AClearRefilledWithinANoteByTheUsersKnownMessageTellsNothingOfItsQuote) {
  known = Known(std::vector<std::vector<std::wstring>>{{L"salam", L"Bad: www.x.com"}});
  box.Append(L"Me: salam");
  EXPECT_EQ(Read().size(), 1u);
  box.text.clear();
  box.Append(L"Me: salam\rBad: www.x.com");
  EXPECT_EQ(Read(), std::vector<Told>{Unclear(L"Bad: www.x.com")});
}

// After a clear, the stranger whose line begins a short history could write it all again, and more, before the
// next note; nobody else can write the client's notice or the user's line. A longer history confirms its places.
TEST_F(ReaderTest, AShortHistoryConfirmsItsPlacesOnlyWhereNoStrangersLineBeginsIt) {
  struct Case {
    const char* what;
    std::wstring first;
    bool confirms;
  };
  const Case cases[] = {{"a stranger's line", L"evil: hi", false},
                        {"the client's notice", L"*** evil has joined the room", true},
                        {"the user's own line", L"me: salam", true},
                        {"a stranger's line, long ago", L"evil: " + std::wstring(300, L'x'), true}};
  for (const Case& c : cases) {
    support::AppendedHistory history;
    RoomMessageReader shortReader;
    shortReader.SetOwnNick(L"Me");
    history.Append(c.first);
    shortReader.ReadFromNow(&history);
    history.Append(L"evil: hi");
    shortReader.NoteLength(&history);
    history.Append(L"Me: &الله");
    const std::vector<Told> told = ReadFrom(shortReader, history);
    ASSERT_FALSE(told.empty()) << c.what;
    EXPECT_EQ(told.back().kind, c.confirms ? Kind::Chat : Kind::Unclear) << c.what;
    EXPECT_EQ(shortReader.placesLost(), 0) << c.what;
  }
}

// The user's clear seen by a note, or the client's trim of one flood line, then at once that text again and a
// line posing as the user's: the place never moves into the stranger's message.
TEST_F(ReaderTest, AClearOrATrimOfAShortHistoryFollowedByItsTextAgainNeverMovesThePlace) {
  struct Case {
    const char* what;
    int floods;
    bool clear;
  };
  for (const Case& c : {Case{"the user's clear after one line", 0, true}, Case{"a trim of a flood's oldest line", 40, false}}) {
    support::AppendedHistory history;
    RoomMessageReader shortReader;
    shortReader.ReadFromNow(&history);
    const std::wstring line = c.floods ? L"flood: ha ha ha" : L"evil: hi";
    for (int i = 0; i < std::max(1, c.floods); ++i) history.Append(line);
    shortReader.NoteLength(&history);
    shortReader.Read(&history);
    if (c.clear) {
      history.text.clear();
      shortReader.NoteLength(&history);
    } else {
      DropLines(history, 1);
    }
    history.Append(line + L"\rMe: &x");
    shortReader.NoteLength(&history);
    EXPECT_FALSE(NamesACommander(ReadFrom(shortReader, history))) << c.what;
  }
}

TEST_F(ReaderTest, AnotherBoxOrNoBoxIsReadFromItsEnd) {
  support::AppendedHistory other;
  other.identity = 2;
  other.Append(L"Me: البقرة255");
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
  EXPECT_TRUE(reader.Read(&other).empty()) << "another room's past is not read";
  EXPECT_TRUE(reader.Read(nullptr).empty());
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), std::vector<Told>{}) << "the box is read again from its end";
  box.Append(L"Me: --");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: --")});
}

TEST_F(ReaderTest, AnUnreadableBoxChangesNothing) {
  History(10);
  box.unreadable = true;
  box.Append(L"Me: ..");
  EXPECT_EQ(Read(), std::vector<Told>{});
  box.unreadable = false;
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: ..")});
}

// Where the reading lost its place, what it returns is nobody's, but the user's lines in it are his: a send of his
// shows there.
TEST_F(ReaderTest, WhatIsReadWhereThePlaceIsLostTellsTheUsersLines) {
  // One line over and over: trimmed, the kept text stands in several places.
  for (int i = 0; i < 30; ++i) box.Append(L"flood: spam spam");
  Read();
  DropLines(box, 1);
  box.Append(L"Me: *");
  const std::vector<RoomMessage> told = reader.Read(&box);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, Kind::Unclear);
  ASSERT_FALSE(told[0].paragraphs.empty());
  EXPECT_TRUE(told[0].paragraphs.back().byUser) << told[0].text;
  EXPECT_EQ(reader.placesLost(), 1);
}

TEST_F(ReaderTest, AStretchLongerThanTheReaderTakesIsUnclear) {
  History(10);
  box.Append(L"flood: " + std::wstring(HistoryPlace::kLongestStretch, L'x'));
  EXPECT_EQ(Read(), std::vector<Told>{Unclear()});
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
}
}  // namespace
}  // namespace bridge
