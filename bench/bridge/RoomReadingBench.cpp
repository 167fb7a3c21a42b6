// How often the room reading misses a real message, at realistic arrival rates: a simulated client history
// (RoomArrivals.h: messages appended whole at random times) read by the program's own RoomMessageReader every
// 400 ms, as the bot reads it. A message is seen when a read tells it as the newest message, certainly and as
// it came; any reading that knows only the newest message misses one that another follows before the next read
// (the "newest only" column), and this reader also misses a newest message it cannot tell apart from the
// paragraphs before it: one that shared its read with earlier messages, one whose own later paragraph reads as
// a line, and every message of a read where the client's trim made the reader lose its place. Printed per rate
// and per history: one that grows, read with and without the length noted every kWatchSeconds between reads
// (as the bot does), and two that a client trims once past kCapacity characters.
// Usage: room_reading_bench [messages per row]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RoomArrivals.h"
#include "SimulatedHistory.h"
#include "bridge/roomtext/RoomMessageReader.h"

namespace bench {
namespace {

constexpr double kReadSeconds = 0.4;
// The bot notes the history's length this often between its reads (BotPanel's RoomHistoryWatch).
constexpr double kWatchSeconds = 0.05;
constexpr std::size_t kCapacity = 64000;
constexpr std::uint64_t kSeed = 41;

struct Tally {
  int messages = 0, requests = 0;
  int followed = 0, requestsFollowed = 0;  // another came before the next read
  int seen = 0, requestsSeen = 0;
  // Newest at their read and still unclear, by why: the read held earlier messages too, the message alone
  // cannot be told, or the reader lost its place in a trimmed history.
  int sharedRead = 0, aloneUnclear = 0, placeLost = 0;
  int misread = 0;  // told certainly, but not as it came: a fault of the reading
  int placesLost = 0;
};

bool SameReading(const bridge::RoomMessage& read, const bridge::RoomMessage& alone) {
  return read.kind == alone.kind && read.text == alone.text && read.header == alone.header;
}

Tally Simulate(double perSecond, TrimPolicy policy, bool watch, int messages) {
  RoomArrivals room(kSeed, perSecond);
  SimulatedHistory history(policy, kCapacity);
  bridge::RoomMessageReader reader;
  reader.ReadFromNow(&history);
  Tally tally;
  std::vector<ArrivingMessage> sinceRead;  // appended since the read before
  double arrival = room.NextGap(), read = kReadSeconds, note = watch ? kWatchSeconds : 1e300;
  auto readRoom = [&] {
    if (sinceRead.empty()) return;
    const int lostBefore = reader.placesLost();
    const bridge::RoomMessage newest = reader.Read(&history);
    const bool lost = reader.placesLost() != lostBefore;
    tally.placesLost += lost;
    for (std::size_t i = 0; i + 1 < sinceRead.size(); ++i) {
      ++tally.followed;
      tally.requestsFollowed += sinceRead[i].request;
    }
    const ArrivingMessage& last = sinceRead.back();
    if (newest.kind == bridge::RoomMessageKind::Unclear) {
      int& cause = lost ? tally.placeLost : sinceRead.size() > 1 ? tally.sharedRead : tally.aloneUnclear;
      ++cause;
    } else if (SameReading(newest, last.alone)) {
      ++tally.seen;
      tally.requestsSeen += last.request;
    } else {
      ++tally.misread;
    }
    sinceRead.clear();
  };
  while (tally.messages < messages) {
    if (note < arrival && note < read) {
      reader.NoteLength(&history);
      note += kWatchSeconds;
    } else if (arrival <= read) {
      ArrivingMessage message = room.NextMessage();
      history.Append(message.paragraphs);
      ++tally.messages;
      tally.requests += message.request;
      sinceRead.push_back(std::move(message));
      arrival += room.NextGap();
    } else {
      readRoom();
      read += kReadSeconds;
    }
  }
  readRoom();
  return tally;
}

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0; }

const char* PolicyName(TrimPolicy policy) {
  switch (policy) {
    case TrimPolicy::Grows: return "grows";
    case TrimPolicy::OldestLines: return "trims lines";
    case TrimPolicy::OldestHalf: return "trims half";
  }
  return "";
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const int messages = argc > 1 ? std::atoi(argv[1]) : 20000;
  std::printf("Room reading every %.0f ms, %d messages per row (seed %llu); a trimming client keeps %zu characters\n",
              kReadSeconds * 1000, messages, static_cast<unsigned long long>(kSeed), kCapacity);
  std::printf("mix:");
  for (const MixShare& share : RoomArrivals::Mix()) std::printf(" %d%% %s;", share.percent, share.what);
  std::printf("\n\n%-19s %-8s | %8s %8s | %8s %8s %8s | %8s %8s | %7s %7s\n", "history", "rate", "newest", "reader",
              "shared", "alone", "place", "requests", "requests", "places", "misread");
  std::printf("%-19s %-8s | %8s %8s | %8s %8s %8s | %8s %8s | %7s %7s\n", "", "", "only", "missed", "read", "unclear",
              "lost", "newest", "missed", "lost", "");
  std::printf("%-19s %-8s | %8s %8s | %8s %8s %8s | %8s %8s | %7s %7s\n", "", "", "missed %", "%", "%", "%", "%",
              "only %", "%", "", "");
  const struct {
    const char* name;
    double perSecond;
  } rates[] = {{"1/10 s", 0.1}, {"1/3 s", 1.0 / 3}, {"1/s", 1}, {"3/s", 3}};
  const struct {
    TrimPolicy policy;
    bool watch;
  } rows[] = {{TrimPolicy::Grows, false}, {TrimPolicy::Grows, true}, {TrimPolicy::OldestLines, true},
              {TrimPolicy::OldestHalf, true}};
  for (const auto& row : rows) {
    for (const auto& rate : rates) {
      const Tally t = Simulate(rate.perSecond, row.policy, row.watch, messages);
      const std::string history = std::string(PolicyName(row.policy)) + (row.watch ? ", watch" : "");
      std::printf("%-19s %-8s | %8.2f %8.2f | %8.2f %8.2f %8.2f | %8.2f %8.2f | %7d %7d\n", history.c_str(),
                  rate.name, Percent(t.followed, t.messages), Percent(t.messages - t.seen, t.messages),
                  Percent(t.sharedRead, t.messages), Percent(t.aloneUnclear, t.messages),
                  Percent(t.placeLost, t.messages), Percent(t.requestsFollowed, t.requests),
                  Percent(t.requests - t.requestsSeen, t.requests), t.placesLost, t.misread);
    }
  }
  return 0;
}
