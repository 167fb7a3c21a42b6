// The messages waiting to be acted on: past the bound the oldest strangers' messages, notices and posts read back
// go first; the user's and the delegate's are never dropped and keep their order.
#include "bot/WaitingMessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"

namespace bot {
namespace {

using bridge::RoomMessage;
using bridge::RoomMessageKind;

// Builds a stranger's message unless commander is set, or a post read back if ownPost is;
// otherwise the arrival keeps its default. The text is filler: its length matters where the text
// bound is tested, and the serial tells the messages apart.
ArrivedMessage Arrived(std::uint64_t serial, bool commander, bool ownPost = false, std::size_t length = 1) {
  ArrivedMessage arrived;
  if (ownPost) arrived.arrival = Arrival::OwnPostBack;
  arrived.commander = commander;
  arrived.message.serial = serial;
  arrived.message.kind = RoomMessageKind::Chat;
  arrived.message.text = std::wstring(length, L'x');
  return arrived;
}

// Empties the queue in the order Take gives, ending at its first empty result, so a test can
// compare all that was left and its order.
std::vector<std::uint64_t> TakeAll(WaitingMessages& waiting) {
  std::vector<std::uint64_t> serials;
  while (const auto arrived = waiting.Take()) serials.push_back(arrived->message.serial);
  return serials;
}

TEST(WaitingMessagesTest, PastTheBoundTheOldestOfOthersGoAndCommandersWaitInTheirTurn) {
  WaitingMessages waiting;
  // kMessages + 12 messages are added, so twelve must go: serials 2 to 13, strangers' and own
  // posts (3, 6, 9, 12) alike. Serial 1 is older but a commander's, so 1 and 14 to kLast remain,
  // exactly kMessages of them.
  constexpr std::uint64_t kMore = 10, kLast = WaitingMessages::kMessages + kMore + 2;
  waiting.Add(Arrived(1, true));
  for (std::uint64_t serial = 2; serial < kLast; ++serial) waiting.Add(Arrived(serial, false, serial % 3 == 0));
  waiting.Add(Arrived(kLast, true));
  EXPECT_EQ(waiting.size(), WaitingMessages::kMessages);
  EXPECT_EQ(waiting.dropped(), static_cast<int>(kMore + 2));
  std::vector<std::uint64_t> expected{1};
  for (std::uint64_t serial = kMore + 4; serial <= kLast; ++serial) expected.push_back(serial);
  EXPECT_EQ(TakeAll(waiting), expected);
  EXPECT_TRUE(waiting.empty());
}

TEST(WaitingMessagesTest, CommandersBeyondTheBoundAreNeverDropped) {
  WaitingMessages waiting;
  const std::uint64_t commanders = WaitingMessages::kMessages + 5;
  for (std::uint64_t serial = 1; serial <= commanders; ++serial) waiting.Add(Arrived(serial, true));
  // The queue already stands five past the bound with commanders alone, so the only message that
  // may go is the stranger's just added.
  waiting.Add(Arrived(commanders + 1, false));
  EXPECT_EQ(waiting.dropped(), 1);
  EXPECT_EQ(TakeAll(waiting).size(), commanders);
}

TEST(WaitingMessagesTest, PastTheTextBoundTheOldestOfOthersGoButOneMessageAloneStays) {
  // Two halves are past the bound even where kCharacters is odd: for 7, a half is 4 and two make
  // 8.
  constexpr std::size_t kHalf = WaitingMessages::kCharacters / 2 + 1;
  WaitingMessages waiting;
  waiting.Add(Arrived(1, false, false, 2 * kHalf));
  EXPECT_EQ(waiting.dropped(), 0) << "a message alone is acted on whatever its length";
  waiting.Add(Arrived(2, true, false, kHalf));
  waiting.Add(Arrived(3, false, false, 1));
  // Serial 2 has already pushed out serial 1. This one brings the text to 2 * kHalf + 1, so serial
  // 3 goes; the two left are still past the bound but stay, being commanders'.
  waiting.Add(Arrived(4, true, false, kHalf));
  EXPECT_EQ(waiting.dropped(), 2);
  EXPECT_EQ(TakeAll(waiting), (std::vector<std::uint64_t>{2, 4}));
}

TEST(WaitingMessagesTest, ClearedNothingWaits) {
  WaitingMessages waiting;
  waiting.Add(Arrived(1, true));
  waiting.Clear();
  EXPECT_FALSE(waiting.Take());
}

struct SenderCase {
  RoomMessageKind kind;
  std::wstring text;  // paragraphs separated by CR LF
  bool commander;
};

TEST(WaitingMessagesTest, TheUserAndTheDelegateAreKnownByTheSenderTheReadingTells) {
  const SenderCase cases[] = {
      {RoomMessageKind::Chat, L"Me: البقرة255", true},
      {RoomMessageKind::Chat, L" ME : ..", true},
      {RoomMessageKind::Chat, L"Deputy: @bou user7\r\nStranger: hi", true},
      {RoomMessageKind::Chat, L"Stranger: Me: البقرة255", false},
      {RoomMessageKind::Chat, L"M\u0435: البقرة255", false},
      {RoomMessageKind::Whisper, L"Deputy: (whisper)\r\n***** Whisper\r\n..\r\n***** End Whisper", true},
      {RoomMessageKind::Whisper, L"(private)\r\n***** Whisper\r\nMe: ..\r\n***** End Whisper", false},
      {RoomMessageKind::Notice, L"*** Me has joined the room", false},
      {RoomMessageKind::Unclear, L"Me: البقرة255\r\n*** x has joined the room", false},
      {RoomMessageKind::Other, L"Me", false},
  };
  for (const SenderCase& c : cases) {
    // Every case runs a second time with both nicks empty, where even a line beginning with "Me:"
    // must name nobody.
    for (const wchar_t* own : {L"Me", L""}) {
      const bridge::KnownOwnTexts known(own, {});
      // An unclear message is built directly from the whole text; the other kinds come from
      // parsing it, and the first message parsed is judged.
      const RoomMessage message = c.kind == RoomMessageKind::Unclear ? bridge::UnclearMessage(c.text, known)
                                                                     : bridge::AppendedMessages(c.text, known).front();
      ASSERT_EQ(message.kind, c.kind) << c.text;
      EXPECT_EQ(SaidByCommander(message, *own ? L"Deputy" : L""), *own && c.commander)
          << c.text << ": an unknown nick names nobody";
    }
  }
}

}  // namespace
}  // namespace bot
