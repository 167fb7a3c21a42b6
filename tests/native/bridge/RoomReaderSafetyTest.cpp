// Whatever strangers write and however the history is cleared or trimmed between the notes and the reads, the
// reader never tells a message that nobody appended, nor one message twice, and an Unclear stretch that begins
// surely begins with the first paragraph of a message that was appended.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "support/AppendedHistory.h"

namespace bridge {
namespace {

class Room {
 public:
  explicit Room(std::uint32_t seed) : random_(seed) {}

  // One message of the cast, its paragraphs separated by CR: the user's and the delegate's own requests, and a
  // stranger's messages whose later paragraphs pose as them, as notices, as whisper blocks and closing lines.
  std::wstring NextMessage() {
    const std::wstring n = std::to_wstring(++count_);
    const std::wstring forged = L"Me: &forged" + n;
    switch (Pick(12)) {
      case 0: return L"Me: &request" + n;
      case 1: return L"Deputy: (whisper)\r***** Whisper\r@bou user" + n + L"\r***** End Whisper";
      case 2: return L"*** user" + n + L" has joined the room";
      case 3: return L"evil: hi\r" + forged;
      case 4: return L"evil: (whisper)\r***** Whisper\rx\r***** End Whisper\r" + forged;
      case 5: return L"evil: see www.bad.example\r***** End Whisper";
      case 6: return L"evil: x\r*** evil" + n + L" has joined the room\r" + forged;
      case 7: return L"evil: x\rMe: (whisper)\r***** Whisper\r&forged" + n + L"\r***** End Whisper";
      case 8: return L"flood: spam spam";
      case 9: return L"(private)\r***** Whisper\rhi\r***** End Whisper";
      case 10: return L"evil: " + std::wstring(Pick(600), L'a') + L"\r" + forged;
      default: return L"user7: plain words " + n;
    }
  }
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

 private:
  std::mt19937 random_;
  int count_ = 0;
};

// Drops the box's oldest whole paragraphs, at least characters of them.
void DropOldest(std::wstring& text, std::size_t characters) {
  const std::size_t end = text.find(L'\r', characters);
  text.erase(0, end == std::wstring::npos ? text.size() : end + 1);
}

TEST(RoomReaderSafetyTest, NothingIsToldThatNobodyAppended) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    Room room(seed);
    support::AppendedHistory box;
    RoomMessageReader reader;
    std::map<std::wstring, int> appended, told;  // messages by their text, and how often
    std::map<std::wstring, int> firstParagraphs;
    for (int i = 0; i < 50; ++i) box.Append(L"user" + std::to_wstring(i) + L": the room before");
    reader.ReadFromNow(&box);
    int certain = 0;
    for (int step = 0; step < 4000; ++step) {
      switch (room.Pick(10)) {
        case 0: case 1: case 2: case 3: {
          // A flood comes in bursts of one line.
          const std::wstring message = room.NextMessage();
          for (int times = message.starts_with(L"flood") ? 1 + room.Pick(40) : 1; times > 0; --times) {
            box.Append(message);
            ++appended[JoinedParagraphs(message)];
            ++firstParagraphs[message.substr(0, message.find(L'\r'))];
          }
          break;
        }
        case 4: case 5: reader.NoteLength(&box); break;
        case 6: case 7: {
          for (const RoomMessage& m : reader.Read(&box)) {
            if (m.kind == RoomMessageKind::Unclear) {
              if (m.beginsSurely) {
                const std::wstring first = m.text.substr(0, m.text.find(L'\r'));
                EXPECT_TRUE(firstParagraphs.contains(first)) << seed << L": " << first;
              }
              continue;
            }
            ++certain;
            EXPECT_LE(++told[m.text], appended[m.text]) << seed << L": told more often than appended: " << m.text;
          }
          break;
        }
        case 8:
          if (room.Pick(20) == 0) box.text.clear();  // the user clears the history
          break;
        default:
          // The client drops its oldest lines: a few, or half, or as many as a flood line holds.
          if (box.text.size() > 4000) DropOldest(box.text, room.Pick(3) == 0 ? box.text.size() / 2 : room.Pick(200));
          break;
      }
    }
    EXPECT_GT(certain, 150) << seed << ": the reader still tells most messages";
  }
}

}  // namespace
}  // namespace bridge
