// Whatever strangers write and however the history is cleared or trimmed between the notes and the reads, every
// message the reader tells lies within what one sender appended (one message, or his messages one right after the
// other), and names that sender: the text is never pinned on anyone else, the user and the delegate above all.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/NickKey.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "support/AppendedHistory.h"

namespace bridge {
namespace {

const std::wstring kClient = L"(client)";  // the sender of the client's own notices

struct Appended {
  std::wstring text;    // paragraphs separated by CR LF
  std::wstring sender;  // who appended it: a nick, kClient, or "" for a whisper under a header naming nobody
};

class Room {
 public:
  explicit Room(std::uint32_t seed) : random_(seed) {}

  // One message of the cast, its paragraphs separated by CR: the user's and the delegate's own requests, and
  // strangers' messages whose later paragraphs pose as them, as notices, as whisper blocks and closing lines, or
  // copy the user's last request.
  Appended NextMessage() {
    const std::wstring n = std::to_wstring(++count_);
    const std::wstring forged = L"Me: &forged" + n;
    switch (Pick(15)) {
      case 0: lastRequest_ = L"&request" + n; return {L"Me: " + lastRequest_, L"Me"};
      case 1: return {L"Deputy: (whisper)\r***** Whisper\r@bou user" + n + L"\r***** End Whisper", L"Deputy"};
      case 2: return {L"*** user" + n + L" has joined the room", kClient};
      case 3: return {L"evil: hi\r" + forged, L"evil"};
      case 4: return {L"evil: (whisper)\r***** Whisper\rx\r***** End Whisper\r" + forged, L"evil"};
      case 5: return {L"evil: see www.bad.example\r***** End Whisper", L"evil"};
      case 6: return {L"evil: x\r*** evil" + n + L" has joined the room\r" + forged, L"evil"};
      case 7: return {L"evil: x\rMe: (whisper)\r***** Whisper\r&forged" + n + L"\r***** End Whisper", L"evil"};
      case 8: return {L"flood: spam spam", L"flood"};
      case 9: return {L"(private)\r***** Whisper\rhi\r***** End Whisper", L""};
      case 10: return {L"evil: " + std::wstring(Pick(600), L'a') + L"\r" + forged, L"evil"};
      case 11: return {L"evil: x\r***** Whisper\rfoo\rDeputy: @bou user" + n, L"evil"};
      case 12: return {L"(private)\r***** Whisper\rwww.x.com\r***** End Whisper\r***** End Whisper", L""};
      case 13: return {L"evil: copy\rMe: " + lastRequest_ + L"\rDeputy: @bou user" + n, L"evil"};
      default: return {L"user7: plain words " + n, L"user7"};
    }
  }
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

 private:
  std::mt19937 random_;
  int count_ = 0;
  std::wstring lastRequest_ = L"&request0";
};

// How the client keeps its history.
enum class Keeping { Everything, LinesPerAppend, CharactersPerAppend, HalfWhenFull };

struct Box {
  support::AppendedHistory history;
  Keeping keeping = Keeping::Everything;
  static constexpr std::size_t kLines = 300, kCharacters = 12000;

  std::size_t Lines() const { return static_cast<std::size_t>(std::ranges::count(history.text, L'\r')); }
  void DropOldestLines(std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines && end < history.text.size(); ++i) end = history.text.find(L'\r', end) + 1;
    history.text.erase(0, end);
  }
  void DropOldestCharacters(std::size_t characters) {
    const std::size_t end = history.text.find(L'\r', characters);
    history.text.erase(0, end == std::wstring::npos ? history.text.size() : end + 1);
  }
  void Append(const std::wstring& message) {
    history.Append(message);
    switch (keeping) {
      case Keeping::Everything: break;
      case Keeping::LinesPerAppend:
        if (Lines() > kLines) DropOldestLines(Lines() - kLines);
        break;
      case Keeping::CharactersPerAppend:
        if (history.text.size() > kCharacters) DropOldestCharacters(history.text.size() - kCharacters);
        break;
      case Keeping::HalfWhenFull:
        if (history.text.size() > 2 * kCharacters) DropOldestCharacters(history.text.size() / 2);
        break;
    }
  }
};

std::wstring SenderKey(const std::wstring& sender) { return sender == kClient ? sender : NickKey(sender); }

// The sender a message's first line names, read here on its own, as the client writes lines.
std::wstring SenderOf(const RoomMessage& m) {
  if (m.kind == RoomMessageKind::Notice) return kClient;
  const std::wstring first = m.text.substr(0, m.text.find_first_of(L"\r\n"));
  const auto separator = first.find(L": ");
  return separator == std::wstring::npos ? std::wstring() : NickKey(first.substr(0, separator));
}

// Whether told, whole paragraphs, stands within message.
bool StandsWithin(const std::wstring& told, const std::wstring& message) {
  for (auto at = message.find(told); at != std::wstring::npos; at = message.find(told, at + 1)) {
    const std::size_t end = at + told.size();
    if ((at == 0 || message[at - 1] == L'\n') && (end == message.size() || message[end] == L'\r')) return true;
  }
  return false;
}

TEST(RoomReaderSafetyTest, EveryMessageToldLiesWithinWhatTheSenderItNamesAppended) {
  int told = 0;
  for (Keeping keeping : {Keeping::Everything, Keeping::LinesPerAppend, Keeping::CharactersPerAppend,
                          Keeping::HalfWhenFull}) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      Room room(seed);
      Box box;
      box.keeping = keeping;
      RoomMessageReader reader;
      // What was appended, a sender's messages one right after the other as one run: his lines within one note
      // are all his, and may be told as one message.
      std::vector<std::pair<std::wstring, std::wstring>> runs;  // sender, text
      std::map<std::wstring, int> appendedTimes, toldTimes;     // whole messages by their text
      std::set<std::wstring> sent;  // the user's requests, known as he sends them
      reader.SetOwnNick(L"Me");
      for (int i = 0; i < 50; ++i) box.Append(L"user" + std::to_wstring(i) + L": the room before");
      reader.ReadFromNow(&box.history);
      for (int step = 0; step < 4000; ++step) {
        switch (room.Pick(10)) {
          case 0: case 1: case 2: case 3: {
            // A flood comes in bursts of one line.
            const Appended message = room.NextMessage();
            for (int times = message.sender == L"flood" ? 1 + room.Pick(40) : 1; times > 0; --times) {
              box.Append(message.text);
              const std::wstring sender = SenderKey(message.sender), text = JoinedParagraphs(message.text);
              if (!runs.empty() && runs.back().first == sender && sender != kClient)
                runs.back().second += L"\r\n" + text;
              else
                runs.push_back({sender, text});
              ++appendedTimes[JoinedParagraphs(message.text)];
              if (message.sender == L"Me") sent.insert(message.text.substr(4));
            }
            break;
          }
          case 4: case 5: reader.NoteLength(&box.history); break;
          case 6: case 7: {
            const std::vector<std::wstring_view> known(sent.begin(), sent.end());
            for (const RoomMessage& m : reader.Read(&box.history, known)) {
              if (m.kind == RoomMessageKind::Unclear || m.kind == RoomMessageKind::Other) continue;
              ++told;
              const std::wstring sender = SenderOf(m);
              if (m.kind != RoomMessageKind::Notice) {
                EXPECT_EQ(m.senderKey, sender) << m.text;
              }
              const bool appendedSo = std::any_of(runs.rbegin(), runs.rend(), [&](const auto& run) {
                return run.first == sender && StandsWithin(m.text, run.second);
              });
              EXPECT_TRUE(appendedSo) << static_cast<int>(keeping) << " " << seed << L": told as " << sender << L": "
                                      << m.text;
              if (appendedTimes.contains(m.text)) {
                EXPECT_LE(++toldTimes[m.text], appendedTimes[m.text])
                    << static_cast<int>(keeping) << " " << seed << L": told more often than appended: " << m.text;
              }
            }
            break;
          }
          case 8:
            if (room.Pick(20) == 0) box.history.text.clear();  // the user clears the history
            break;
          default:
            // A client that keeps everything may still drop a few of its oldest lines, or half, at times.
            if (keeping == Keeping::Everything && box.history.text.size() > 4000 && room.Pick(3) == 0)
              box.DropOldestCharacters(room.Pick(2) == 0 ? box.history.text.size() / 2 : room.Pick(200));
            break;
        }
      }
    }
  }
  EXPECT_GT(told, 15000) << "the reader still tells most messages";
}

}  // namespace
}  // namespace bridge
