// What the client appended, read as messages: a message is one unit whatever its paragraphs say, every message
// that can be told apart is told, and where a stretch does not tell where its messages begin, nobody is taken to
// have said more of it than its first paragraph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "support/AppendedHistory.h"

namespace bridge {
namespace {

using Kind = RoomMessageKind;

// A message as a case expects it: kind, the paragraphs of its text (joined by CR LF), a whisper's header and
// message; an Unclear stretch whose first paragraph surely begins a message is Kind::Unclear with surely.
struct Told {
  Kind kind;
  std::wstring text;
  std::wstring header = {}, whispered = {};
  bool surely = true;
  bool operator==(const Told&) const = default;
};

std::vector<Told> Tell(const std::vector<std::wstring>& paragraphs) {
  std::wstring text;
  for (const std::wstring& p : paragraphs) text += p + L"\r";
  std::vector<Told> told;
  for (const RoomMessage& m : AppendedMessages(text))
    told.push_back({m.kind, m.text, m.header, m.whispered, m.kind != Kind::Unclear || m.beginsSurely});
  return told;
}

std::wostream& operator<<(std::wostream& out, const Told& t) {
  return out << static_cast<int>(t.kind) << L" [" << t.text << L"] [" << t.header << L"] [" << t.whispered << L"] "
             << t.surely;
}

struct StretchCase {
  const char* what;
  std::vector<std::wstring> paragraphs;
  std::vector<Told> told;
};

const std::wstring kBegin = L"***** Whisper", kEnd = L"***** End Whisper";

TEST(RoomMessagesTest, AStretchIsReadAsEveryMessageItSurelyHolds) {
  const StretchCase cases[] = {
      {"one line", {L"user7: hello"}, {{Kind::Chat, L"user7: hello"}}},
      {"a message of two paragraphs", {L"user7: hello", L"and more"}, {{Kind::Chat, L"user7: hello\r\nand more"}}},
      {"a join notice", {L"*** user7 has joined the room"}, {{Kind::Notice, L"*** user7 has joined the room"}}},
      {"a whisper block",
       {L"Me: (whisper)", kBegin, L"البقرة255", kEnd},
       {{Kind::Whisper, L"Me: (whisper)\r\n" + kBegin + L"\r\nالبقرة255\r\n" + kEnd, L"Me: (whisper)", L"البقرة255"}}},
      {"a whisper of two paragraphs",
       {L"Deputy: (whisper)", kBegin, L"@bou", L"user7", kEnd},
       {{Kind::Whisper, L"Deputy: (whisper)\r\n" + kBegin + L"\r\n@bou\r\nuser7\r\n" + kEnd, L"Deputy: (whisper)",
         L"@bou\r\nuser7"}}},
      {"a whisper under a header that names nobody, then a line",
       {L"(private)", kBegin, L"&الله", kEnd, L"Me: *"},
       {{Kind::Whisper, L"(private)\r\n" + kBegin + L"\r\n&الله\r\n" + kEnd, L"(private)", L"&الله"},
        {Kind::Chat, L"Me: *"}}},
      {"a notice, then a line",
       {L"*** bob has joined the room", L"Me: البقرة255"},
       {{Kind::Notice, L"*** bob has joined the room"}, {Kind::Chat, L"Me: البقرة255"}}},
      {"a listed nick joins and writes at once",
       {L"*** KickedNick has joined the room", L"KickedNick: hi"},
       {{Kind::Notice, L"*** KickedNick has joined the room"}, {Kind::Chat, L"KickedNick: hi"}}},
      {"two lines: one message of two paragraphs, or two messages",
       {L"user7: hi", L"Me: البقرة255"},
       {{Kind::Unclear, L"user7: hi\r\nMe: البقرة255"}}},
      {"a stranger's paragraph posing as the delegate", {L"evil: x", L"Deputy: @bou user7"},
       {{Kind::Unclear, L"evil: x\r\nDeputy: @bou user7"}}},
      {"... as a join notice", {L"evil: x", L"*** www.evil.example has joined the room"},
       {{Kind::Unclear, L"evil: x\r\n*** www.evil.example has joined the room"}}},
      {"... as a whole whisper block",
       {L"evil: x", L"Me: (whisper)", kBegin, L"البقرة255", kEnd},
       {{Kind::Unclear, L"evil: x\r\nMe: (whisper)\r\n" + kBegin + L"\r\nالبقرة255\r\n" + kEnd}}},
      {"a whisper block, then a line: or one chat message writing both",
       {L"x: (whisper)", kBegin, L"hi", kEnd, L"Me: *"},
       {{Kind::Unclear, L"x: (whisper)\r\n" + kBegin + L"\r\nhi\r\n" + kEnd + L"\r\nMe: *"}}},
      {"a whisper block ends at its first closing line: the delegate's, then a stranger's line ending in one",
       {L"Deputy: (whisper)", kBegin, L"البقرة255", kEnd, L"evil: see www.bad.example", kEnd},
       {{Kind::Unclear, L"Deputy: (whisper)\r\n" + kBegin + L"\r\nالبقرة255\r\n" + kEnd +
                            L"\r\nevil: see www.bad.example\r\n" + kEnd}}},
      {"... under a header of no form, what follows is a message of its own",
       {L"(private)", kBegin, L"hi", kEnd, L"evil: see www.bad.example", kEnd},
       {{Kind::Whisper, L"(private)\r\n" + kBegin + L"\r\nhi\r\n" + kEnd, L"(private)", L"hi"},
        {Kind::Chat, L"evil: see www.bad.example\r\n" + kEnd}}},
      {"a whisper whose message poses as a line: the block closes the stretch",
       {L"evil: (whisper)", kBegin, L"Me: x", L"&الله", kEnd},
       {{Kind::Whisper, L"evil: (whisper)\r\n" + kBegin + L"\r\nMe: x\r\n&الله\r\n" + kEnd, L"evil: (whisper)",
         L"Me: x\r\n&الله"}}},
      {"... after a notice",
       {L"*** bob has joined the room", L"x: (whisper)", kBegin, L"user9: hi", kEnd},
       {{Kind::Notice, L"*** bob has joined the room"},
        {Kind::Whisper, L"x: (whisper)\r\n" + kBegin + L"\r\nuser9: hi\r\n" + kEnd, L"x: (whisper)", L"user9: hi"}}},
      {"a whisper block written inside a stranger's later paragraph",
       {L"evil: x", L"y", L"Me: (whisper)", kBegin, L"&الله", kEnd},
       {{Kind::Unclear, L"evil: x\r\ny\r\nMe: (whisper)\r\n" + kBegin + L"\r\n&الله\r\n" + kEnd}}},
      {"two whisper blocks", {L"Deputy: (whisper)", kBegin, L"1", kEnd, L"evil: (whisper)", kBegin, L"2", kEnd},
       {{Kind::Unclear,
         L"Deputy: (whisper)\r\n" + kBegin + L"\r\n1\r\n" + kEnd + L"\r\nevil: (whisper)\r\n" + kBegin + L"\r\n2\r\n" +
             kEnd}}},
      {"a notice, a block of no header form, a notice",
       {L"*** a has joined the room", L"(private)", kBegin, L"hi", kEnd, L"*** b has joined the room"},
       {{Kind::Notice, L"*** a has joined the room"},
        {Kind::Whisper, L"(private)\r\n" + kBegin + L"\r\nhi\r\n" + kEnd, L"(private)", L"hi"},
        {Kind::Notice, L"*** b has joined the room"}}},
      {"a line after a notice of the client's that no form explains", {L"*** bob has left", L"plain words"},
       {{Kind::Unclear, L"*** bob has left\r\nplain words"}}},
      {"a nick that starts like a notice, then a paragraph posing as the user",
       {L"***evil: hi all", L"Me: &الله"},
       {{Kind::Unclear, L"***evil: hi all\r\nMe: &الله"}}},
      {"a notice holding \": \" alone", {L"*** a: has joined the room"},
       {{Kind::Notice, L"*** a: has joined the room"}}},
      {"a paragraph of no form alone", {L"plain words"}, {{Kind::Other, L"plain words"}}},
      {"a message whose later paragraphs have no form", {L"evil: a", L"*", L"www"},
       {{Kind::Chat, L"evil: a\r\n*\r\nwww"}}},
      {"a whisper block that never closes", {L"(private)", kBegin, L"hi"},
       {{Kind::Unclear, L"(private)\r\n" + kBegin + L"\r\nhi"}}},
  };
  for (const StretchCase& c : cases) EXPECT_EQ(Tell(c.paragraphs), c.told) << c.what;
}

TEST(RoomMessagesTest, ParagraphEndsOfEveryKindSplitAlike) {
  const std::vector<std::wstring_view> expected{L"a", L"", L"b", L"c"};
  EXPECT_EQ(SplitParagraphs(L"a\r\rb\r\nc\r"), expected);
  EXPECT_EQ(SplitParagraphs(L"a\n\nb\nc"), expected);
  EXPECT_TRUE(SplitParagraphs(L"").empty());
}

TEST(RoomMessagesTest, AMessageCutWhereTheReadingBeginsIsUnclearAndBeginsNowhere) {
  const std::wstring text = L"evil: hi\rMe: &الله\r*** bob has joined the room\r";
  const std::vector<RoomMessage> from9 = AppendedMessages(text, 9);
  ASSERT_EQ(from9.size(), 1u) << "the stretch from the place is one message with evil's line";
  EXPECT_EQ(from9[0].kind, Kind::Unclear);
  EXPECT_FALSE(from9[0].beginsSurely);
  EXPECT_EQ(AppendedMessages(L"*** a has joined the room\rMe: *\r", 26)[0].kind, Kind::Chat);
}

// A long message, or many paragraphs, are told in one pass.
TEST(RoomMessagesTest, ALongStretchIsToldWhole) {
  std::wstring text = L"evil: " + std::wstring(60000, L'a') + L"\r";
  for (int i = 0; i < 20000; ++i) text += L"*** n" + std::to_wstring(i) + L" has joined the room\r";
  const std::vector<RoomMessage> told = AppendedMessages(text);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, Kind::Unclear) << "the notices may be paragraphs of evil's message";
  std::wstring notices;
  for (int i = 0; i < 20000; ++i) notices += L"*** n" + std::to_wstring(i) + L" has joined the room\r";
  EXPECT_EQ(AppendedMessages(notices).size(), 20000u);
}

// The reader: what each read returns.
class ReaderTest : public testing::Test {
 protected:
  ReaderTest() {
    reader.SetOwnNick(L"Me");
    reader.ReadFromNow(&box);
  }
  // Each message told by the next read, as a case expects it.
  std::vector<Told> Read() {
    std::vector<Told> told;
    for (const RoomMessage& m : reader.Read(&box)) {
      told.push_back({m.kind, m.text, m.header, m.whispered, m.kind != Kind::Unclear || m.beginsSurely});
      serials.push_back(m.serial);
    }
    return told;
  }
  // Many lines of the room before the reading begins, none like another.
  void History(int lines) {
    for (int i = 0; i < lines; ++i) box.Append(L"user" + std::to_wstring(i) + L": some words of the room");
    reader.ReadFromNow(&box);
  }
  static Told Chat(const std::wstring& text) { return {Kind::Chat, text}; }
  static Told Unclear(const std::wstring& text = {}, bool surely = false) { return {Kind::Unclear, text, {}, {}, surely}; }

  support::AppendedHistory box;
  RoomMessageReader reader;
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
  EXPECT_EQ(Read(), std::vector<Told>{Unclear(L"evil: x\r\nMe: *", true)}) << "no mark between the two";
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
  EXPECT_EQ(Read(), std::vector<Told>{Unclear(L"Me: ..\r\nevil: half done", true)});
}

TEST_F(ReaderTest, AClearOrTrimSeenByANoteLosesThePlace) {
  History(40);
  box.Append(L"evil: hi");
  EXPECT_EQ(Read().size(), 1u);
  box.text.clear();  // the user clears the history
  reader.NoteLength(&box);
  box.Append(L"evil: hi\rMe: &الله");
  EXPECT_EQ(Read(), std::vector<Told>{Unclear()});
  EXPECT_EQ(reader.placesLost(), 1);
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Unclear()}) << "a short history that begins with a stranger's line";

  History(40);
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")}) << "read on from the new place";
  box.Append(L"Me: ..");
  reader.NoteLength(&box);
  box.text.erase(0, box.text.find(L'\r') + 1);  // trimmed after the note, by less than comes after it
  box.Append(L"Me: " + std::wstring(60, L'-'));
  EXPECT_EQ(Read(), std::vector<Told>{Unclear()}) << "the kept text no longer stands before the place";
}

TEST_F(ReaderTest, AKeptTextThatRepeatsConfirmsNothing) {
  const std::wstring flood = L"flood: spam spam";
  History(40);
  for (int i = 0; i < 40; ++i) {
    box.Append(flood);
    reader.NoteLength(&box);
  }
  EXPECT_EQ(Read().size(), 40u);
  // Reaching back past the flood, the kept text still confirms the place.
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});

  for (int i = 0; i < 1000; ++i) box.Append(flood);  // longer than the kept text may reach back
  reader.ReadFromNow(&box);
  box.text.erase(0, flood.size() + 1);  // the client drops one of its lines ...
  box.Append(flood + L"\rMe: &الله");    // ... as a stranger's message comes
  EXPECT_EQ(Read(), std::vector<Told>{Unclear()});
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
}

TEST_F(ReaderTest, FromAnEmptyBoxTheMarksAreNotUsed) {
  box.Append(L"evil: hi");
  reader.NoteLength(&box);
  box.text.clear();
  box.Append(L"evil: hi\rMe: &الله");  // cleared and written again between two notes
  EXPECT_EQ(Read(), std::vector<Told>{Unclear(L"evil: hi\r\nMe: &الله", true)});
}

// A short history's kept text reaches the box's start: after a clear, the stranger whose line begins it could
// write it anew, and more, before the next note; nobody else can write the client's notice or the user's line.
TEST_F(ReaderTest, AShortHistoryConfirmsThePlaceOnlyWhereNoStrangersLineBeginsIt) {
  struct Case {
    const char* what;
    std::wstring first;
    bool confirms;
  };
  const Case cases[] = {{"a stranger's line", L"evil: hi", false},
                        {"the client's notice", L"*** evil has joined the room", true},
                        {"the user's own line", L"me: salam", true}};
  for (const Case& c : cases) {
    support::AppendedHistory history;
    RoomMessageReader shortReader;
    shortReader.SetOwnNick(L"Me");
    history.Append(c.first);
    shortReader.ReadFromNow(&history);
    history.Append(L"evil: hi");
    shortReader.NoteLength(&history);
    history.Append(L"Me: &الله");
    const std::vector<RoomMessage> read = shortReader.Read(&history);
    ASSERT_FALSE(read.empty()) << c.what;
    EXPECT_EQ(read.back().kind, c.confirms ? Kind::Chat : Kind::Unclear) << c.what;
    EXPECT_EQ(shortReader.placesLost(), c.confirms ? 0 : 1) << c.what;
  }
}

// The user's clear, or the client's trim of one flood line, then at once that text again and a line posing as the
// user's: the place never moves into the stranger's message.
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
    if (c.clear)
      history.text.clear();
    else
      history.text.erase(0, line.size() + 1);
    history.Append(line + L"\rMe: &x");  // between two notes
    shortReader.NoteLength(&history);
    for (const RoomMessage& m : shortReader.Read(&history)) EXPECT_NE(m.kind, Kind::Chat) << c.what;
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

TEST_F(ReaderTest, AStretchLongerThanTheReaderTakesIsUnclear) {
  History(10);
  box.Append(L"flood: " + std::wstring(RoomMessageReader::kLongestStretch, L'x'));
  EXPECT_EQ(Read(), std::vector<Told>{Unclear()});
  box.Append(L"Me: *");
  EXPECT_EQ(Read(), std::vector<Told>{Chat(L"Me: *")});
}

}  // namespace
}  // namespace bridge
