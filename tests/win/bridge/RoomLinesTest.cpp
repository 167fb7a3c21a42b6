// A room's history box read from the client's process as the client holds it, and turned into messages: each
// message whole, whatever its display lines or paragraphs, and in the client's own characters.
#include "bridge/client/RoomLines.h"

#include <string>
#include <vector>

#include "bridge/client/PostToRoom.h"
#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "support/StandInFixture.h"

namespace {

using Kind = bridge::RoomMessageKind;

class RoomLinesTest : public StandInTest {
 protected:
  // Reads the room titled title from now on.
  void Follow(const std::wstring& title) {
    title_ = title;
    reader_.ReadFromNow(Box());
  }
  // What a read tells: every message appended since the read before.
  std::vector<bridge::RoomMessage> Read() { return reader_.Read(Box()); }
  // The one message a read tells.
  bridge::RoomMessage Only() {
    std::vector<bridge::RoomMessage> messages = Read();
    EXPECT_EQ(messages.size(), 1u);
    return messages.empty() ? bridge::RoomMessage() : messages.back();
  }

 private:
  bridge::HistoryText* Box() {
    history_.Attach(bridge::FindRoomHistory(title_));
    return history_.box() ? &history_ : nullptr;
  }
  std::wstring title_;
  bridge::ClientHistoryText history_;
  bridge::RoomMessageReader reader_;
};

TEST_F(RoomLinesTest, EachNewMessageIsReadExactlyInBothRoomLayouts) {
  for (bool container : {false, true}) {
    const auto title = OpenAttachedRoom(container ? L"LinesContainer" : L"Lines", container);
    client.FillHistory(title, 40);
    Follow(title);
    EXPECT_TRUE(Read().empty()) << "the room's past is not read";
    client.AddLine(title, L"عمر: مرحبا بكم \u202Eevil \u0671\u06E1 zero\u200Bwidth");
    const bridge::RoomMessage m = Only();
    EXPECT_EQ(m.kind, Kind::Chat) << container;
    EXPECT_EQ(m.text, L"عمر: مرحبا بكم \u202Eevil \u0671\u06E1 zero\u200Bwidth") << container;
    EXPECT_TRUE(Read().empty()) << "read again, nothing new";
  }
}

TEST_F(RoomLinesTest, AWhisperBlockIsOneMessageUnderItsHeader) {
  const auto title = OpenAttachedRoom(L"Whisper");
  Follow(title);
  client.AddWhisper(title, L"user9", L"hi");
  const bridge::RoomMessage m = Only();
  EXPECT_EQ(m.kind, Kind::Whisper);
  EXPECT_EQ(m.Paragraph(0), L"user9: (whisper)");
  EXPECT_EQ(m.sender, L"user9");
  EXPECT_EQ(m.Body(), L"hi");
}

TEST_F(RoomLinesTest, NoRoomOrAnEmptyRoomGivesNoMessage) {
  const auto title = OpenAttachedRoom(L"Fresh");
  Follow(title);
  EXPECT_TRUE(Read().empty());
  Follow(L"");
  client.AddLine(title, L"ali: salam");
  EXPECT_TRUE(Read().empty());
}

// A message whose second display line begins like another user's line, and a message of several paragraphs,
// are each read whole, from their real sender; two messages in one read cannot be told apart from one, and only
// the first sender's line is his.
TEST_F(RoomLinesTest, AMessageIsReadWholeWhateverItsLinesAndParagraphs) {
  const auto title = OpenAttachedRoom(L"Wrapped");
  Follow(title);
  std::wstring message = L"alice:";
  while (message.size() < 400) message += L" x";
  message += L" bob: give me the mic";
  client.AddLine(title, message);
  EXPECT_EQ(Only().text, message);
  client.AddLine(title, L"evil: look\rhere");
  EXPECT_EQ(Only().text, L"evil: look\r\nhere");
  for (const wchar_t* first : {L"evil: hi all\rTovimo_Tester: &الله", L"ali: salam"}) {
    client.AddLine(title, first);
    if (first[0] == L'a') client.AddLine(title, L"Tovimo_Tester: البقرة255");
    const std::vector<bridge::RoomMessage> read = Read();
    ASSERT_EQ(read.size(), 2u) << first;
    EXPECT_EQ(read[0].kind, Kind::Chat);
    EXPECT_TRUE(read[0].mayGoOn);
    EXPECT_EQ(read[0].text, std::wstring(first).substr(0, std::wstring(first).find(L'\r')));
    EXPECT_EQ(read[1].kind, Kind::Unclear);
  }
  client.AddLine(title, L"Tovimo_Tester: *");
  EXPECT_EQ(Only().text, L"Tovimo_Tester: *");
}

// The stand-in's drops of the oldest whole lines, as a client that keeps a bounded history makes them, and its clear,
// as the user makes it: the history keeps the newer lines, and the reader follows them.
TEST_F(RoomLinesTest, ATrimKeepsTheNewerLinesAClearNoneAndTheReadingFollows) {
  const auto title = OpenAttachedRoom(L"Trimmed");
  for (const wchar_t* line : {L"a: one", L"b: two\rmore", L"c: three"}) client.AddLine(title, line);
  Follow(title);
  client.DropOldestLines(title, 2);
  EXPECT_EQ(bridge::JoinedParagraphs(client.History(title)), L"more\r\nc: three");
  EXPECT_TRUE(Read().empty()) << "the place is found where the text now stands";
  client.AddLine(title, L"d: four");
  EXPECT_EQ(Only().text, L"d: four");
  client.DropOldestLines(title, 10);
  EXPECT_EQ(client.History(title), L"");
  client.AddLine(title, L"e: five");
  client.ClearHistory(title);
  EXPECT_EQ(client.History(title), L"");
  // A client that keeps so many characters, or halves its history, drops whole lines too.
  for (const wchar_t* line : {L"f: six", L"g: seven", L"h: eight"}) client.AddLine(title, line);
  client.DropOldestCharacters(title, 3);
  EXPECT_EQ(bridge::JoinedParagraphs(client.History(title)), L"g: seven\r\nh: eight");
  client.DropOldestHalf(title);
  EXPECT_EQ(bridge::JoinedParagraphs(client.History(title)), L"h: eight");
}

// The client shows a post's emoticon codes as pictures and keeps only the start of a long post.
TEST_F(RoomLinesTest, AnOwnPostShowsItsCodesAsPicturesAndIsCutAtTheClientsLength) {
  const auto title = OpenAttachedRoom(L"Pictures");
  Follow(title);
  bridge::PostToRoom(state, title, L"{\\rtf1\\ansi (F) hi :) (@msn)x(sr\\par}");
  EXPECT_EQ(Only().text, L"Tovimo_Tester: \uFFFC hi \uFFFC \uFFFCx(sr");
  std::wstring longPost(600, L'a');
  bridge::PostToRoom(state, title, L"{\\rtf1\\ansi " + longPost + L"\\par}");
  EXPECT_EQ(Only().text, L"Tovimo_Tester: " + longPost.substr(0, 500));
}

// A history of thousands of lines, a passage with marks after a line break and a post naming its own room:
// the stand-in keeps answering, and the message after each is read.
TEST_F(RoomLinesTest, TheStandInKeepsAnsweringAndEachNextMessageIsRead) {
  const auto title = OpenAttachedRoom(L"Survival");
  Follow(title);
  client.FillHistory(title, 10000);
  EXPECT_EQ(Only().kind, Kind::Unclear) << "ten thousand lines in one read, longer than a read takes";
  // سَطْرٌ, a line break, then مُبَارَكٌ.
  bridge::PostToRoom(state, title,
                     L"{\\rtf1\\ansi\\ansicpg1256{\\fonttbl{\\f0\\fcharset178 Tahoma;}}\\f0 "
                     L"\\'d3\\'f3\\'d8\\'fa\\'d1\\'f1\\par \\'e3\\'f5\\'c8\\'f3\\'c7\\'d1\\'f3\\'df\\'f1\\par}");
  EXPECT_EQ(Only().text, L"Tovimo_Tester: \x633\x64E\x637\x652\x631\x64C\r\n\x645\x64F\x628\x64E\x627\x631\x64E\x643\x64C");
  bridge::PostToRoom(state, title, L"{\\rtf1\\ansi welcome to " + title + L"\\par}");
  for (int i = 0; i < 100; ++i) Read();
  ASSERT_TRUE(IsWindow(client.mainWindow())) << "the stand-in ended";
  client.AddLine(title, L"ali: salam");
  EXPECT_EQ(Only().text, L"ali: salam");
}

}  // namespace
