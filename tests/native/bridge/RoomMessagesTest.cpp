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
// message; whether its sender may have written more after it.
struct Told {
  Kind kind;
  std::wstring text;
  std::wstring header = {}, whispered = {};
  bool mayGoOn = false;
  bool operator==(const Told&) const = default;
};

Told TellOf(const RoomMessage& m) {
  const bool whisper = m.kind == Kind::Whisper;
  return {m.kind, m.text, whisper ? std::wstring(m.Paragraph(0)) : L"", whisper ? std::wstring(m.Body()) : L"",
          m.mayGoOn};
}

// The texts of the user's (nick "Me") own messages that the program knows, each as its paragraphs.
class Known {
 public:
  Known() = default;
  explicit Known(const std::vector<std::vector<std::wstring>>& messages) {
    for (const std::vector<std::wstring>& message : messages) {
      std::wstring text;
      for (const std::wstring& p : message) text += (text.empty() ? L"" : L"\r\n") + p;
      texts_.push_back(text);
    }
  }
  std::span<const std::wstring_view> texts() const {
    views_.assign(texts_.begin(), texts_.end());
    return views_;
  }
  operator KnownOwnTexts() const { return KnownOwnTexts(L"Me", texts()); }

 private:
  std::vector<std::wstring> texts_;
  mutable std::vector<std::wstring_view> views_;
};

std::vector<Told> Tell(const std::vector<std::wstring>& paragraphs, const KnownOwnTexts& known = {}) {
  std::wstring text;
  for (const std::wstring& p : paragraphs) text += p + L"\r";
  std::vector<Told> told;
  for (const RoomMessage& m : AppendedMessages(text, known)) told.push_back(TellOf(m));
  return told;
}

std::wostream& operator<<(std::wostream& out, const Told& t) {
  return out << static_cast<int>(t.kind) << L" [" << t.text << L"] [" << t.header << L"] [" << t.whispered << L"] "
             << t.mayGoOn;
}

struct StretchCase {
  const char* what;
  std::vector<std::wstring> paragraphs;
  std::vector<Told> told;
};

const std::wstring kBegin = L"***** Whisper", kEnd = L"***** End Whisper";

// Where every reading agrees, a message is told whole; where they do not, its first messages are their sender's
// as far as he surely wrote them, and the rest is Unclear.
TEST(RoomMessagesTest, AStretchIsReadAsEveryMessageItSurelyHolds) {
  const Told unclearMe{Kind::Unclear, L"Me: البقرة255"};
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
       {{Kind::Chat, L"user7: hi", {}, {}, true}, unclearMe}},
      {"a stranger's paragraph posing as the delegate", {L"evil: x", L"Deputy: @bou user7"},
       {{Kind::Chat, L"evil: x", {}, {}, true}, {Kind::Unclear, L"Deputy: @bou user7"}}},
      {"... as a join notice", {L"evil: x", L"*** www.evil.example has joined the room"},
       {{Kind::Chat, L"evil: x", {}, {}, true}, {Kind::Unclear, L"*** www.evil.example has joined the room"}}},
      {"... as a whole whisper block",
       {L"evil: x", L"Me: (whisper)", kBegin, L"البقرة255", kEnd},
       {{Kind::Chat, L"evil: x", {}, {}, true},
        {Kind::Unclear, L"Me: (whisper)\r\n" + kBegin + L"\r\nالبقرة255\r\n" + kEnd}}},
      {"the user's line, then a stranger's: the user's line is his",
       {L"Me: البقرة255", L"evil: www.bad.example"},
       {{Kind::Chat, L"Me: البقرة255", {}, {}, true}, {Kind::Unclear, L"evil: www.bad.example"}}},
      {"a stranger's lines one after the other are all his", {L"evil: hi", L"more", L"evil: www.bad.example"},
       {{Kind::Chat, L"evil: hi\r\nmore\r\nevil: www.bad.example"}}},
      {"... up to a line of another's", {L"evil: hi", L"evil: qzx", L"Me: *", L"evil: www"},
       {{Kind::Chat, L"evil: hi\r\nevil: qzx", {}, {}, true}, {Kind::Unclear, L"Me: *\r\nevil: www"}}},
      {"a whisper block, then a line: the block to its closing line is the whisperer's",
       {L"x: (whisper)", kBegin, L"hi", kEnd, L"Me: *"},
       {{Kind::Whisper, L"x: (whisper)\r\n" + kBegin + L"\r\nhi\r\n" + kEnd, L"x: (whisper)", L"hi", true},
        {Kind::Unclear, L"Me: *"}}},
      {"the delegate's whisper, then a stranger's line ending in a closing line",
       {L"Deputy: (whisper)", kBegin, L"البقرة255", kEnd, L"evil: see www.bad.example", kEnd},
       {{Kind::Whisper, L"Deputy: (whisper)\r\n" + kBegin + L"\r\nالبقرة255\r\n" + kEnd, L"Deputy: (whisper)",
         L"البقرة255", true},
        {Kind::Unclear, L"evil: see www.bad.example\r\n" + kEnd}}},
      {"... under a header of no form: the whisper's message may hold a closing line",
       {L"(private)", kBegin, L"hi", kEnd, L"evil: see www.bad.example", kEnd},
       {{Kind::Whisper, L"(private)\r\n" + kBegin + L"\r\nhi\r\n" + kEnd, L"(private)", L"hi", true},
        {Kind::Unclear, L"evil: see www.bad.example\r\n" + kEnd}}},
      {"a whisper whose message is a closing line after a stranger's line: the stranger said his line only",
       {L"Stranger: hi", L"(private)", kBegin, L"www.x.com", kEnd, kEnd},
       {{Kind::Chat, L"Stranger: hi", {}, {}, true},
        {Kind::Unclear, L"(private)\r\n" + kBegin + L"\r\nwww.x.com\r\n" + kEnd + L"\r\n" + kEnd}}},
      {"a line that writes an opening line, then the delegate's whisper: no whisper of the first sender",
       {L"A: x", kBegin, L"foo", L"Deputy: (whisper)", kBegin, L"@bou Stranger", L"www.x.com", kEnd},
       {{Kind::Chat, L"A: x\r\n" + kBegin + L"\r\nfoo", {}, {}, true},
        {Kind::Unclear, L"Deputy: (whisper)\r\n" + kBegin + L"\r\n@bou Stranger\r\nwww.x.com\r\n" + kEnd}}},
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
       {{Kind::Chat, L"evil: x\r\ny", {}, {}, true},
        {Kind::Unclear, L"Me: (whisper)\r\n" + kBegin + L"\r\n&الله\r\n" + kEnd}}},
      {"two whisper blocks", {L"Deputy: (whisper)", kBegin, L"1", kEnd, L"evil: (whisper)", kBegin, L"2", kEnd},
       {{Kind::Whisper, L"Deputy: (whisper)\r\n" + kBegin + L"\r\n1\r\n" + kEnd, L"Deputy: (whisper)", L"1", true},
        {Kind::Unclear, L"evil: (whisper)\r\n" + kBegin + L"\r\n2\r\n" + kEnd}}},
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
      {"a stranger's line whose second paragraph opens a block, then a whisper block",
       {L"evil: hi", kBegin, L"Deputy: (whisper)", kBegin, L"www.x.com @bou user7", kEnd},
       {{Kind::Chat, L"evil: hi\r\n" + kBegin, {}, {}, true},
        {Kind::Unclear, L"Deputy: (whisper)\r\n" + kBegin + L"\r\nwww.x.com @bou user7\r\n" + kEnd}}},
      {"a whisper block that never closes", {L"(private)", kBegin, L"hi"},
       {{Kind::Unclear, L"(private)\r\n" + kBegin + L"\r\nhi"}}},
  };
  for (const StretchCase& c : cases) EXPECT_EQ(Tell(c.paragraphs), c.told) << c.what;
}

// A message of the user's whose text is known shows where it ends, where a message surely begins.
TEST(RoomMessagesTest, AKnownMessageOfTheUsersEndsWhereItsTextEnds) {
  const Known known({{L"البقرة255"}, {L"salam", L"Me: &الله"}});
  EXPECT_EQ(Tell({L"Me: البقرة255", L"evil: www.bad.example"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: البقرة255"}, {Kind::Chat, L"evil: www.bad.example"}}));
  EXPECT_EQ(Tell({L"Me: salam", L"Me: &الله", L"Deputy: @bou x"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: salam\r\nMe: &الله"}, {Kind::Chat, L"Deputy: @bou x"}}))
      << "a known message of two paragraphs is one message";
  EXPECT_EQ(Tell({L"evil: hi", L"Me: البقرة255", L"Deputy: @bou x"}, known),
            (std::vector<Told>{{Kind::Chat, L"evil: hi", {}, {}, true},
                               {Kind::Unclear, L"Me: البقرة255\r\nDeputy: @bou x"}}))
      << "where no message surely begins, the known text may be a stranger's copy";
  EXPECT_EQ(Tell({L"Me: البقرة2555", L"evil: x"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: البقرة2555", {}, {}, true}, {Kind::Unclear, L"evil: x"}}));
  const Known quoting({{L"salam"}, {L"salam", L"Deputy: @bou Stranger"}, {L"."}, {L".", L".", L"cleared"}});
  EXPECT_EQ(Tell({L"Me: salam", L"Deputy: @bou Stranger"}, quoting),
            (std::vector<Told>{{Kind::Chat, L"Me: salam\r\nDeputy: @bou Stranger"}}))
      << "the longest known text that shows whole: a shorter one may begin a longer one";
  EXPECT_EQ(Tell({L"Me: .", L".", L"cleared"}, quoting), (std::vector<Told>{{Kind::Chat, L"Me: .\r\n.\r\ncleared"}}));
}

// The reading tells each message once: its sender as the line shows him and as nicks compare, its body, and each
// paragraph; a chat line's sender ends at its first ": ", and all after it is what he wrote.
TEST(RoomMessagesTest, AChatLinesSenderEndsAtItsFirstSeparatorAndItsBodyIsAllAfterIt) {
  struct Case {
    std::wstring line;
    Kind kind;
    std::wstring sender, key, body;
  };
  const Case cases[] = {
      {L"user7: Hello", Kind::Chat, L"user7", L"user7", L"Hello"},
      {L"  User7: see: This", Kind::Chat, L"User7", L"user7", L"see: This"},
      {L"user7:    spaced", Kind::Chat, L"user7", L"user7", L"   spaced"},
      {L"user7: a\rb\r\nc", Kind::Chat, L"user7", L"user7", L"a\r\nb\r\nc"},
      {L"user7: a\r\r\nb", Kind::Chat, L"user7", L"user7", L"a\r\n\r\nb"},
      {L"user7: ", Kind::Chat, L"user7", L"user7", L""},
      {L"user7 : bad", Kind::Chat, L"user7", L"user7", L"bad"},
      {L"@Op: x", Kind::Chat, L"@Op", L"op", L"x"},
      {L"عمر: البقرة255", Kind::Chat, L"عمر", L"عمر", L"البقرة255"},
      {L"user7:no blank", Kind::Other, L"", L"", L"user7:no blank"},
      {L"*** Abu has joined the room", Kind::Notice, L"", L"", L"*** Abu has joined the room"},
      {L"Deputy: (whisper)\r" + kBegin + L"\r@bou\ruser7\r" + kEnd, Kind::Whisper, L"Deputy", L"deputy",
       L"@bou\r\nuser7"},
      {L"(private)\r" + kBegin + L"\rMe: x\r" + kEnd, Kind::Whisper, L"", L"", L"Me: x"},
  };
  for (const Case& c : cases) {
    const std::vector<RoomMessage> told = AppendedMessages(c.line + L"\r");
    ASSERT_EQ(told.size(), 1u) << c.line;
    const RoomMessage& m = told[0];
    EXPECT_EQ(m.kind, c.kind) << c.line;
    EXPECT_EQ(m.sender, c.sender) << c.line;
    EXPECT_EQ(m.senderKey, c.key) << c.line;
    EXPECT_EQ(m.Body(), c.body) << c.line;
    ASSERT_FALSE(m.paragraphs.empty());
    EXPECT_EQ(m.Paragraph(0), SplitParagraphs(c.line).front()) << c.line;
  }
}

// What a sender wrote is his body, each later line of his without his nick: a nick is no word of his. The user's
// lines are told so wherever they stand.
TEST(RoomMessagesTest, WhatASenderWroteHoldsNoNickOfALaterLineOfHis) {
  const std::vector<RoomMessage> told = AppendedMessages(L"bob.com: hi\rmore\rBOB.com: there\rMe: x\r", Known());
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].Body(), L"hi\r\nmore\r\nBOB.com: there");
  EXPECT_EQ(told[0].Said(), L"hi\r\nmore\r\nthere");
  EXPECT_TRUE(told[0].paragraphs[2].bySender);
  EXPECT_FALSE(told[0].paragraphs[2].byUser);
  EXPECT_EQ(told[1].kind, Kind::Unclear);
  EXPECT_TRUE(told[1].paragraphs[0].byUser);
  EXPECT_EQ(told[1].Words(0), L"x");
  EXPECT_EQ(told[1].AfterSender(), L"x");
}

// Of the user's lines that come as one message of his, each line is a message of its own; a text of his that the
// program knows is one message, whatever lines it holds.
TEST(RoomMessagesTest, EachLineOfTheUsersIsAMessageOfItsOwn) {
  const Known known(std::vector<std::vector<std::wstring>>{{L"salam", L"Me: &x"}});
  EXPECT_EQ(Tell({L"Me: &word", L"Me: ..", L"and more", L"Me: salam", L"Me: &x", L"evil: y"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: &word"},
                               {Kind::Chat, L"Me: ..\r\nand more"},
                               {Kind::Chat, L"Me: salam\r\nMe: &x", {}, {}, true},
                               {Kind::Unclear, L"evil: y"}}));
  EXPECT_EQ(Tell({L"evil: a", L"evil: b"}), (std::vector<Told>{{Kind::Chat, L"evil: a\r\nevil: b"}}))
      << "another's lines within one note stay one message of his";
}

// A known text shows whole as a line of the user's, each emoticon code as the code or a picture.
TEST(RoomMessagesTest, AKnownTextShowsWholeOrNotAtAll) {
  const Known known(std::vector<std::vector<std::wstring>>{{L"salam", L"(O) &x"}});
  const KnownOwnTexts texts = known;
  auto shownAt = [&](const std::wstring& room) { return texts.ShownAt(SplitParagraphs(room)); };
  EXPECT_EQ(shownAt(L"Me: salam\r\uFFFC &x\revil: y"), 2u) << "an emoticon as a picture";
  EXPECT_EQ(shownAt(L"Me: salam\r(O) &x"), 2u);
  EXPECT_EQ(shownAt(L"Me: salam\revil: y"), 0u);
  EXPECT_EQ(shownAt(L"evil: salam\r\uFFFC &x"), 0u);
  EXPECT_EQ(shownAt(L"ME : salam\r(O) &x"), 2u) << "the own nick as nicks compare";
  EXPECT_EQ(KnownOwnTexts(L"", known.texts()).ShownAt(SplitParagraphs(L"Me: salam\r(O) &x")), 0u)
      << "no own nick, no line of his";
}

TEST(RoomMessagesTest, AKnownMessageThatGoesOnOverAPlaceMakesItNoMessagesStart) {
  const Known known(std::vector<std::vector<std::wstring>>{{L"salam", L"Bad: www.x.com"}});
  EXPECT_TRUE(KnownMessageCrosses(L"user7: hi\rMe: salam\r", L"Bad: www.x.com\r", known));
  EXPECT_FALSE(KnownMessageCrosses(L"user7: hi\rMe: salam\r", L"Bad: www.y.com\r", known));
  EXPECT_FALSE(KnownMessageCrosses(L"Me: salam\rBad: www.x.com\r", L"Bad: www.x.com\r", known));
  EXPECT_FALSE(KnownMessageCrosses(L"Me: salam\r", L"Bad: www.x.com\r", {}));
}

TEST(RoomMessagesTest, ParagraphEndsOfEveryKindSplitAlike) {
  const std::vector<std::wstring_view> expected{L"a", L"", L"b", L"c"};
  EXPECT_EQ(SplitParagraphs(L"a\r\rb\r\nc\r"), expected);
  EXPECT_EQ(SplitParagraphs(L"a\n\nb\nc"), expected);
  EXPECT_TRUE(SplitParagraphs(L"").empty());
}

// A long message, or many paragraphs, are told in one pass.
TEST(RoomMessagesTest, ALongStretchIsToldWhole) {
  std::wstring text = L"evil: " + std::wstring(60000, L'a') + L"\r";
  for (int i = 0; i < 20000; ++i) text += L"*** n" + std::to_wstring(i) + L" has joined the room\r";
  const std::vector<RoomMessage> told = AppendedMessages(text);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].kind, Kind::Chat);
  EXPECT_TRUE(told[0].mayGoOn);
  EXPECT_EQ(told[1].kind, Kind::Unclear) << "the notices may be paragraphs of evil's message";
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
