#include "bridge/client/RoomLines.h"

#include <string>

#include "bridge/client/ClientWindows.h"
#include "bridge/client/PostToRoom.h"
#include "support/StandInFixture.h"

namespace {

using RoomLinesTest = StandInTest;

TEST_F(RoomLinesTest, TheNewestLineIsCopiedExactly) {
  for (bool container : {false, true}) {
    const auto title = OpenAttachedRoom(container ? L"LinesContainer" : L"Lines", container);
    client.AddLine(title, L"ali: salam");
    client.AddLine(title, L"عمر: مرحبا بكم");
    EXPECT_EQ(bridge::CaptureLastRoomLine(title), L"عمر: مرحبا بكم\r") << container;
  }
}

TEST_F(RoomLinesTest, TheWhisperLinesAreReadAtTheirOffsets) {
  const auto title = OpenAttachedRoom(L"Whisper");
  client.AddLine(title, L"ali: salam");
  client.AddWhisper(title, L"user9", L"hi");
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), L"***** End Whisper\r");
  EXPECT_EQ(bridge::CaptureWhisperMessageLine(state), L"hi\r");
  EXPECT_EQ(bridge::CaptureWhisperHeaderLine(state), L"user9: (whisper)\r");
}

TEST_F(RoomLinesTest, ARoomWithTooFewLinesGivesEmptyLines) {
  const auto title = OpenAttachedRoom(L"Fresh");
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), L"");
  EXPECT_EQ(bridge::CaptureWhisperMessageLine(state), L"");
  client.AddLine(title, L"ali: salam");
  EXPECT_EQ(bridge::CaptureWhisperHeaderLine(state), L"");
}

TEST_F(RoomLinesTest, WithoutARoomInTheChooserTheNewestLineIsEmptyButWhispersStillRead) {
  const auto title = OpenAttachedRoom(L"Chooser");
  client.AddWhisper(title, L"user9", L"hi");
  EXPECT_EQ(bridge::CaptureLastRoomLine(L""), L"");
  EXPECT_EQ(bridge::CaptureWhisperMessageLine(state), L"hi\r");
}

// A message whose second display line begins like another user's line is read whole, from its sender.
TEST_F(RoomLinesTest, AWrappedMessageIsReadAsOneLineFromItsRealSender) {
  const auto probe = OpenAttachedRoom(L"WrapProbe");
  std::wstring filler = L"alice:";
  while (filler.size() < 400) filler += L" x";
  client.AddLine(probe, filler);
  HWND probeBox = bridge::FindRoomHistoryBox(bridge::FindRoomWindow(probe), bridge::PanePath::Current);
  const LRESULT wrapAt = SendMessageW(probeBox, EM_LINEINDEX, 1, 0);
  ASSERT_GT(wrapAt, 0);

  const auto title = OpenAttachedRoom(L"Wrapped");
  const std::wstring message = filler.substr(0, wrapAt) + L"bob: give me the mic";
  client.AddLine(title, L"ali: salam");
  client.AddLine(title, message);
  HWND box = bridge::FindRoomHistoryBox(bridge::FindRoomWindow(title), bridge::PanePath::Current);
  ASSERT_EQ(bridge::ReadRoomLine(box, 2), L"bob: give me the mic\r") << "the message did not wrap as measured";
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), message + L"\r");
}

// A whisper whose header and message both wrap is read by paragraphs: the message whole, the header whole.
TEST_F(RoomLinesTest, AWrappedWhisperIsReadWholeByParagraphs) {
  const auto title = OpenAttachedRoom(L"WrappedWhisper");
  std::wstring nick = L"evil";
  while (nick.size() < 80) nick += L"_long";
  std::wstring message = L"Me: pad";
  while (message.size() < 200) message += L" Me: pad";
  message += L" &x";
  client.AddLine(title, L"Me: salam");
  client.AddWhisper(title, nick, message);
  HWND box = bridge::FindRoomHistoryBox(bridge::FindRoomWindow(title), bridge::PanePath::Older);
  ASSERT_NE(bridge::ReadRoomLine(box, 3), message + L"\r") << "the message did not wrap";
  EXPECT_EQ(bridge::CaptureWhisperMessageLine(state), message + L"\r");
  EXPECT_EQ(bridge::CaptureWhisperHeaderLine(state), nick + L": (whisper)\r");
  client.AddWhisperBlock(title, L"(private)", L"hi");
  EXPECT_EQ(bridge::CaptureWhisperHeaderLine(state), L"(private)\r");
}

// The client shows a post's emoticon codes as pictures (read through the single-byte code page as "?") and
// keeps only the start of a long post.
TEST_F(RoomLinesTest, AnOwnPostShowsItsCodesAsPicturesAndIsCutAtTheClientsLength) {
  const auto title = OpenAttachedRoom(L"Pictures");
  bridge::PostToRoom(state, title, L"{\\rtf1\\ansi (F) hi :) (@msn)x(sr\\par}");
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), L"Tovimo_Tester: ? hi ? ?x(sr\r");
  std::wstring longPost(600, L'a');
  bridge::PostToRoom(state, title, L"{\\rtf1\\ansi " + longPost + L"\\par}");
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), L"Tovimo_Tester: " + longPost.substr(0, 500) + L"\r");
}

}  // namespace
