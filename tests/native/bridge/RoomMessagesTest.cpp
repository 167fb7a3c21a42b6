// What the client appended, read as messages: a message is one unit whatever its paragraphs say, every message
// that can be told apart is told, and where a stretch does not tell where its messages begin, nobody is taken to
// have said more of it than its first paragraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToldMessages.h"
#include "bridge/roomtext/AppendedMessages.h"

namespace bridge {
namespace {

using Kind = RoomMessageKind;

// Runs a stretch through the reader in the shape the tables are written in: paragraphs go in one
// by one and the messages come out as Told values, in stretch order, so that a whole reading
// compares with one ==. Called without known texts, it reads a "Me: " line like that of anybody
// else.
std::vector<Told> Tell(const std::vector<std::wstring>& paragraphs, const KnownOwnTexts& known = {}) {
  std::wstring text;
  // Each paragraph, the last one too, is closed by a lone \r, while the expected texts join
  // paragraphs by \r\n. The tables therefore also check that a told message has its paragraph ends
  // made alike: {"user7: hello", "and more"} goes in as "user7: hello\rand more\r" and is expected
  // as "user7: hello\r\nand more".
  for (const std::wstring& p : paragraphs) text += p + L"\r";
  std::vector<Told> told;
  for (const RoomMessage& m : AppendedMessages(text, known)) told.push_back(TellOf(m));
  return told;
}

// One row of the table: a stretch given as paragraphs without their ends, and the messages
// expected of it in order. The label is printed when the row fails, and labels starting with "..."
// continue the row above them.
struct StretchCase {
  const char* what;
  std::vector<std::wstring> paragraphs;
  std::vector<Told> told;
};

// Both are wstrings and not bare literals, so that the rows can join them to literals with +. They
// stand for whole paragraphs: a block is a header, the opening line, the whispered paragraphs and
// the closing line.
const std::wstring kBegin = L"***** Whisper", kEnd = L"***** End Whisper";

// Where every reading agrees, a message is told whole; where they do not, its first messages are their sender's
// as far as he surely wrote them, and the rest is Unclear.
TEST(RoomMessagesTest, AStretchIsReadAsEveryMessageItSurelyHolds) {
  // An Unclear expectation gives only the kind and the text. The other fields stay at their
  // defaults, so such a rest claims no header, no whispered text and no going on.
  const Told unclearMe{Kind::Unclear, L"Me: البقرة255"};
  // In a Told the third and fourth values are a whisper's header and whispered text, and the fifth
  // is true where the message may go on into what follows. For "user7: hi", "Me: البقرة255" the
  // second paragraph may be user7's own or a new message, so user7 gets the first with the fifth
  // value true and the second is Unclear. After a join notice there is no such doubt, so the next
  // line is told as a message. A later line under the same nick stays with its sender, as both
  // readings give it to him.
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
      {"a whisper whose later paragraph could begin a message: what surely is his ends before it",
       {L"x: (whisper)", kBegin, L"hi", L"user9: there", kEnd},
       {{Kind::Chat, L"x: (whisper)\r\n" + kBegin + L"\r\nhi", {}, {}, true},
        {Kind::Unclear, L"user9: there\r\n" + kEnd}}},
      {"a whisper whose message is a line of the whisperer's own", {L"x: (whisper)", kBegin, L"x: hi", kEnd},
       {{Kind::Whisper, L"x: (whisper)\r\n" + kBegin + L"\r\nx: hi\r\n" + kEnd, L"x: (whisper)", L"x: hi"}}},
      {"a line that writes an opening line, the user's line, then the first sender's whisper: no block of his",
       {L"Bad: look", kBegin, L"Me: &word www.x.com", L"Bad: (whisper)", kBegin, L"hi", kEnd},
       {{Kind::Chat, L"Bad: look\r\n" + kBegin, {}, {}, true},
        {Kind::Unclear, L"Me: &word www.x.com\r\nBad: (whisper)\r\n" + kBegin + L"\r\nhi\r\n" + kEnd}}},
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
  // EXPECT and not ASSERT, so one failing row does not hide the rest. When changing the whisper
  // rules, compare the rows on nick-like paragraphs inside a block: "Me: x" directly after the
  // opening line stays whispered text, while "user9: there" after "hi" cuts the block, and what
  // stands before it is then told as Chat, not as Whisper.
  for (const StretchCase& c : cases) EXPECT_EQ(Tell(c.paragraphs), c.told) << c.what;
}

// A message of the user's whose text is known shows where it ends, where a message surely begins.
TEST(RoomMessagesTest, AKnownMessageOfTheUsersEndsWhereItsTextEnds) {
  // Each inner list is one text, paragraph by paragraph, without the nick the room puts before the
  // first. The "Me: " in the second text is therefore part of what was written, and it looks just
  // like the start of another line.
  const Known known({{L"البقرة255"}, {L"salam", L"Me: &الله"}});
  // Without the known text this same stretch reads as a message that may go on and an Unclear
  // rest. Here the text ends after the first paragraph, so the next one surely begins a message
  // and evil's line is told as his.
  EXPECT_EQ(Tell({L"Me: البقرة255", L"evil: www.bad.example"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: البقرة255"}, {Kind::Chat, L"evil: www.bad.example"}}));
  EXPECT_EQ(Tell({L"Me: salam", L"Me: &الله", L"Deputy: @bou x"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: salam\r\nMe: &الله"}, {Kind::Chat, L"Deputy: @bou x"}}))
      << "a known message of two paragraphs is one message";
  EXPECT_EQ(Tell({L"evil: hi", L"Me: البقرة255", L"Deputy: @bou x"}, known),
            (std::vector<Told>{{Kind::Chat, L"evil: hi", {}, {}, true},
                               {Kind::Unclear, L"Me: البقرة255\r\nDeputy: @bou x"}}))
      << "where no message surely begins, the known text may be a stranger's copy";
  // A known text must match the whole paragraph: "البقرة2555" begins with the known "البقرة255"
  // but is one digit longer, so nothing shows where the message ends and the uncertain reading
  // returns.
  EXPECT_EQ(Tell({L"Me: البقرة2555", L"evil: x"}, known),
            (std::vector<Told>{{Kind::Chat, L"Me: البقرة2555", {}, {}, true}, {Kind::Unclear, L"evil: x"}}));
  // Two pairs in which the shorter text is the beginning of the longer, with the shorter listed
  // first. A search that stopped at its first match would end the message after "Me: salam" and
  // take the quoted "Deputy: @bou Stranger" for a line of Deputy's.
  const Known quoting({{L"salam"}, {L"salam", L"Deputy: @bou Stranger"}, {L"."}, {L".", L".", L"cleared"}});
  EXPECT_EQ(Tell({L"Me: salam", L"Deputy: @bou Stranger"}, quoting),
            (std::vector<Told>{{Kind::Chat, L"Me: salam\r\nDeputy: @bou Stranger"}}))
      << "the longest known text that shows whole: a shorter one may begin a longer one";
  EXPECT_EQ(Tell({L"Me: .", L".", L"cleared"}, quoting), (std::vector<Told>{{Kind::Chat, L"Me: .\r\n.\r\ncleared"}}));
}

// The reading tells each message once: its sender as the line shows him and as nicks compare, its body, and each
// paragraph; a chat line's sender ends at its first ": ", and all after it is what he wrote.
TEST(RoomMessagesTest, AChatLinesSenderEndsAtItsFirstSeparatorAndItsBodyIsAllAfterIt) {
  // The line is the raw text without its last end. The key is the sender as nicks compare, and
  // sender and key are both empty where no nick is shown, as for a notice, a text of no form or a
  // whisper under "(private)".
  struct Case {
    std::wstring line;
    Kind kind;
    std::wstring sender, key, body;
  };
  // The separator is a colon and one blank: "user7:    spaced" has four blanks and keeps three in
  // its body, and "user7:no blank" has no sender at all. Blanks around the nick are dropped from
  // it, as in "  User7" and "user7 ". The key also loses case and the leading @, so "@Op" becomes
  // "op". An empty paragraph inside a message survives: "a\r\r\nb" is told as "a\r\n\r\nb".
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
    // The lines below index told[0], so a wrong count has to stop the test here.
    ASSERT_EQ(told.size(), 1u) << c.line;
    const RoomMessage& m = told[0];
    EXPECT_EQ(m.kind, c.kind) << c.line;
    EXPECT_EQ(m.sender, c.sender) << c.line;
    EXPECT_EQ(m.senderKey, c.key) << c.line;
    EXPECT_EQ(m.Body(), c.body) << c.line;
    ASSERT_FALSE(m.paragraphs.empty());
    // The first paragraph is kept as it was split, nick included, although the sender and the body
    // are told apart from it. For a whisper it is the header line.
    EXPECT_EQ(m.Paragraph(0), SplitParagraphs(c.line).front()) << c.line;
  }
}

// What a sender wrote is his body, each later line of his without his nick: a nick is no word of his. The user's
// lines are told so wherever they stand.
TEST(RoomMessagesTest, WhatASenderWroteHoldsNoNickOfALaterLineOfHis) {
  // "bob.com" and "BOB.com" are one nick, so the first three paragraphs are one message, and "Me:
  // x" starts the uncertain rest. No text is handed to Known() here, yet the user's line still has
  // to be recognised by his nick.
  const std::vector<RoomMessage> told = AppendedMessages(L"bob.com: hi\rmore\rBOB.com: there\rMe: x\r", Known());
  ASSERT_EQ(told.size(), 2u);
  // Body keeps the later line as it stands, and Said takes the nick off it: "BOB.com: there"
  // becomes "there". With a nick shaped like a web address, the difference decides whether an
  // address seems to have been written by him.
  EXPECT_EQ(told[0].Body(), L"hi\r\nmore\r\nBOB.com: there");
  EXPECT_EQ(told[0].Said(), L"hi\r\nmore\r\nthere");
  EXPECT_TRUE(told[0].paragraphs[2].bySender);
  EXPECT_FALSE(told[0].paragraphs[2].byUser);
  // Even in an Unclear rest the paragraph is marked as the user's and its words can be read
  // without the nick. The kind says only that it is not certain who wrote it.
  EXPECT_EQ(told[1].kind, Kind::Unclear);
  EXPECT_TRUE(told[1].paragraphs[0].byUser);
  EXPECT_EQ(told[1].Words(0), L"x");
  EXPECT_EQ(told[1].AfterSender(), L"x");
}

// Of the user's lines that come as one message of his, each line is a message of its own; a text of his that the
// program knows is one message, whatever lines it holds.
TEST(RoomMessagesTest, EachLineOfTheUsersIsAMessageOfItsOwn) {
  // The vector type is spelled out so that the braces mean one text of two paragraphs.
  const Known known(std::vector<std::vector<std::wstring>>{{L"salam", L"Me: &x"}});
  // A line under the user's nick begins a new message, "and more" has no nick and stays with "Me:
  // ..", and the known text keeps its two lines together. Evil's line is still Unclear: "Me: .."
  // has no known end, so "Me: salam" does not surely begin a message, and its known text proves no
  // end either. Only the last of the user's messages carries the doubt about what follows.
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
  // ShownAt answers with the number of paragraphs the known text covers from the start of the
  // room's text, and 0 where none shows whole.
  auto shownAt = [&](const std::wstring& room) { return texts.ShownAt(SplitParagraphs(room)); };
  // The picture is the single character U+FFFC in the place of the three characters "(O)", so a
  // plain comparison of the strings would fail. The paragraph of evil's that follows is not
  // counted, which is why the answer is 2 and not 3.
  EXPECT_EQ(shownAt(L"Me: salam\r\uFFFC &x\revil: y"), 2u) << "an emoticon as a picture";
  EXPECT_EQ(shownAt(L"Me: salam\r(O) &x"), 2u);
  // The first paragraph matches and the second does not. The answer is 0 and not 1, since a part
  // of a text proves no end.
  EXPECT_EQ(shownAt(L"Me: salam\revil: y"), 0u);
  // The right text under another nick is no line of the user's.
  EXPECT_EQ(shownAt(L"evil: salam\r\uFFFC &x"), 0u);
  EXPECT_EQ(shownAt(L"ME : salam\r(O) &x"), 2u) << "the own nick as nicks compare";
  EXPECT_EQ(KnownOwnTexts(L"", known.texts()).ShownAt(SplitParagraphs(L"Me: salam\r(O) &x")), 0u)
      << "no own nick, no line of his";
}

// The first text is what stands before a place and the second what stands after it. The question
// is whether a known text begins before the place and needs paragraphs after it to be whole; if
// so, a line just after the place is not the start of a message, however much it looks like one.
TEST(RoomMessagesTest, AKnownMessageThatGoesOnOverAPlaceMakesItNoMessagesStart) {
  const Known known(std::vector<std::vector<std::wstring>>{{L"salam", L"Bad: www.x.com"}});
  EXPECT_TRUE(KnownMessageCrosses(L"user7: hi\rMe: salam\r", L"Bad: www.x.com\r", known));
  EXPECT_FALSE(KnownMessageCrosses(L"user7: hi\rMe: salam\r", L"Bad: www.y.com\r", known));
  // Here the known text is already whole before the place, so the same line coming once more is
  // not its continuation.
  EXPECT_FALSE(KnownMessageCrosses(L"Me: salam\rBad: www.x.com\r", L"Bad: www.x.com\r", known));
  EXPECT_FALSE(KnownMessageCrosses(L"Me: salam\r", L"Bad: www.x.com\r", {}));
}

TEST(RoomMessagesTest, ParagraphEndsOfEveryKindSplitAlike) {
  // In the first input below, the \r after "a" ends it, the next \r ends an empty paragraph, \r\n
  // counts as one end, and the \r after "c" adds no empty paragraph behind it. The second input
  // has no last end and gives the same four.
  const std::vector<std::wstring_view> expected{L"a", L"", L"b", L"c"};
  EXPECT_EQ(SplitParagraphs(L"a\r\rb\r\nc\r"), expected);
  EXPECT_EQ(SplitParagraphs(L"a\n\nb\nc"), expected);
  // Empty text has no paragraphs, rather than one empty paragraph.
  EXPECT_TRUE(SplitParagraphs(L"").empty());
}

// A long message, or many paragraphs, are told in one pass.
TEST(RoomMessagesTest, ALongStretchIsToldWhole) {
  // One paragraph of some 60,000 characters, then 20,000 notices. No time is measured, but a
  // reading that went over the rest again for each paragraph would make this test very slow.
  std::wstring text = L"evil: " + std::wstring(60000, L'a') + L"\r";
  for (int i = 0; i < 20000; ++i) text += L"*** n" + std::to_wstring(i) + L" has joined the room\r";
  const std::vector<RoomMessage> told = AppendedMessages(text);
  // Two messages and not 20,001: evil surely wrote his first paragraph, and the notices after it
  // are told together as one uncertain rest.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].kind, Kind::Chat);
  EXPECT_TRUE(told[0].mayGoOn);
  EXPECT_EQ(told[1].kind, Kind::Unclear) << "the notices may be paragraphs of evil's message";
  std::wstring notices;
  for (int i = 0; i < 20000; ++i) notices += L"*** n" + std::to_wstring(i) + L" has joined the room\r";
  // The same notices without evil's line before them: the first surely begins a message, and each
  // one ends with its paragraph, so all 20,000 are told apart.
  EXPECT_EQ(AppendedMessages(notices).size(), 20000u);
}

}  // namespace
}  // namespace bridge
