// How often the room reading misses a real message, at realistic arrival rates: a simulated client history
// (RoomArrivals.h: messages appended whole at random times) read by the program's own RoomMessageReader every
// 400 ms, its length noted every 50 ms between, as the bot reads it. A message is seen when a read tells it
// certainly, as it came; a stranger's message is checked for a sanction when it is seen, or when a read tells an
// unclear stretch that surely begins with his line. Any reading of the newest message alone misses every message
// that another follows before the next read (the "newest only" column). Misread counts a message told certainly
// that nobody appended so: it must stay 0.
// Printed per rate for an ordinary room and a hostile one, in histories that grow, that a client trims once past
// kCapacity characters, or that the user clears now and then (about once a minute); in the hostile room the
// length notes are also torn now and then inside a long message that has just come, as a length read of several
// calls was. Usage: room_reading_bench [messages per row]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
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
constexpr double kClearSeconds = 60;
constexpr std::uint64_t kSeed = 41;

enum class History { Grows, TrimsLines, TrimsHalf, Cleared };

struct Row {
  bool hostile;
  History history;
  bool watch;
};

struct Tally {
  int messages = 0, requests = 0, sanctionable = 0;
  int followed = 0, requestsFollowed = 0;  // another came before the next read
  int seen = 0, requestsSeen = 0, checked = 0;
  int misread = 0, placesLost = 0;
};


bool SameReading(const bridge::RoomMessage& read, const bridge::RoomMessage& alone) {
  return read.kind == alone.kind && read.text == alone.text && read.header == alone.header &&
         read.whispered == alone.whispered;
}

std::wstring FirstParagraph(const std::wstring& text) { return text.substr(0, text.find_first_of(L"\r\n")); }

class Simulation {
 public:
  Simulation(const Row& row, double perSecond)
      : row_(row),
        room_(kSeed, perSecond, row.hostile),
        history_(row.history == History::TrimsLines  ? TrimPolicy::OldestLines
                 : row.history == History::TrimsHalf ? TrimPolicy::OldestHalf
                                                     : TrimPolicy::Grows,
                 kCapacity) {
    for (int i = 0; i < 40; ++i) history_.Append({L"user" + std::to_wstring(i) + L": the room before the reading"});
    reader_.ReadFromNow(&history_);
  }

  Tally Run(int messages) {
    double arrival = room_.NextGap(), read = kReadSeconds, note = row_.watch ? kWatchSeconds : 1e300;
    double clear = row_.history == History::Cleared ? Exponential(kClearSeconds) : 1e300;
    double lastArrival = -1;
    while (tally_.messages < messages) {
      const double next = std::min({arrival, read, note, clear});
      if (next == clear) {
        history_.Clear();
        clear += Exponential(kClearSeconds);
      } else if (next == note) {
        // A length read of several calls could be torn inside a long message that had just come.
        if (row_.hostile && note - lastArrival < 0.02 && !pending_.empty() && Chance(0.5)) {
          const std::wstring& first = pending_.back().paragraphs.front();
          if (first.size() > 80) history_.TearNextLength(history_.NewestStart() + 80 * (1 + Below(first.size() / 80)));
        }
        reader_.NoteLength(&history_);
        note += kWatchSeconds;
      } else if (next == arrival) {
        Arrive(room_.NextMessage());
        lastArrival = arrival;
        arrival += room_.NextGap();
      } else {
        Read();
        read += kReadSeconds;
      }
    }
    Read();
    return tally_;
  }

 private:
  double Exponential(double mean) { return -mean * std::log(1.0 - Uniform()); }
  double Uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Uniform() < p; }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

  void Arrive(ArrivingMessage message) {
    history_.Append(message.paragraphs);
    ++tally_.messages;
    tally_.requests += message.request;
    tally_.sanctionable += message.sanctionable;
    if (lastSinceRead_) {
      ++tally_.followed;
      tally_.requestsFollowed += lastSinceRead_->request;
    }
    pending_.push_back(std::move(message));
    lastSinceRead_ = &pending_.back();
  }

  void Read() {
    const int lostBefore = reader_.placesLost();
    for (const bridge::RoomMessage& m : reader_.Read(&history_)) {
      if (m.kind != bridge::RoomMessageKind::Unclear) {
        Match(m, [&](const ArrivingMessage& a) { return SameReading(m, a.alone); }, true);
      } else if (m.beginsSurely) {
        const std::wstring first = FirstParagraph(m.text);
        Match(m, [&](const ArrivingMessage& a) { return a.paragraphs.front() == first; }, false);
      }
    }
    tally_.placesLost += reader_.placesLost() - lostBefore;
    lastSinceRead_ = nullptr;
  }

  // Finds the oldest waiting message the reading told; those before it went unseen.
  template <class Told>
  void Match(const bridge::RoomMessage& m, Told told, bool whole) {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      const ArrivingMessage& a = pending_[i];
      if (!told(a)) continue;
      if (whole) {
        ++tally_.seen;
        tally_.requestsSeen += a.request;
      }
      if (a.sanctionable && (whole || a.alone.kind == bridge::RoomMessageKind::Chat)) ++tally_.checked;
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i + 1));
      return;
    }
    if (whole) {
      ++tally_.misread;
      std::fwprintf(stderr, L"misread: %ls\n", m.text.substr(0, 120).c_str());
    }
  }

  Row row_;
  RoomArrivals room_;
  SimulatedHistory history_;
  bridge::RoomMessageReader reader_;
  std::mt19937_64 random_{kSeed};
  Tally tally_;
  std::deque<ArrivingMessage> pending_;          // appended, not yet told
  const ArrivingMessage* lastSinceRead_ = nullptr;  // the newest appended since the read before
};

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0; }

const char* HistoryName(const Row& row) {
  switch (row.history) {
    case History::Grows: return row.watch ? "grows, watch" : "grows";
    case History::TrimsLines: return "trims lines, watch";
    case History::TrimsHalf: return "trims half, watch";
    case History::Cleared: return "cleared, watch";
  }
  return "";
}

void PrintMix(const char* name, const std::vector<MixShare>& mix) {
  std::printf("%s:", name);
  for (const MixShare& share : mix) std::printf(" %d%% %s;", share.percent, share.what);
  std::printf("\n");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const int messages = argc > 1 ? std::atoi(argv[1]) : 20000;
  std::printf("Room reading every %.0f ms, %d messages per row (seed %llu); a trimming client keeps %zu characters\n",
              kReadSeconds * 1000, messages, static_cast<unsigned long long>(kSeed), kCapacity);
  PrintMix("ordinary room", RoomArrivals::Mix());
  PrintMix("hostile room", RoomArrivals::HostileMix());
  std::printf("\n%-8s %-19s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s\n", "room", "history", "rate", "newest",
              "messages", "requests", "requests", "sanctionable", "places", "misread");
  std::printf("%-8s %-19s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s\n", "", "", "", "only", "unseen", "newest",
              "unseen", "unchecked", "lost", "");
  std::printf("%-8s %-19s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s\n", "", "", "", "missed %", "%", "only %", "%",
              "%", "", "");
  const struct {
    const char* name;
    double perSecond;
  } rates[] = {{"1/10 s", 0.1}, {"1/3 s", 1.0 / 3}, {"1/s", 1}, {"3/s", 3}};
  const Row rows[] = {{false, History::Grows, false},     {false, History::Grows, true},
                      {false, History::TrimsLines, true}, {false, History::TrimsHalf, true},
                      {false, History::Cleared, true},    {true, History::Grows, true},
                      {true, History::TrimsLines, true},  {true, History::Cleared, true}};
  for (const Row& row : rows) {
    for (const auto& rate : rates) {
      const Tally t = Simulation(row, rate.perSecond).Run(messages);
      std::printf("%-8s %-19s %-7s | %8.2f %8.2f | %8.2f %8.2f | %11.2f | %6d %7d\n", row.hostile ? "hostile" : "ordinary",
                  HistoryName(row), rate.name, Percent(t.followed, t.messages), Percent(t.messages - t.seen, t.messages),
                  Percent(t.requestsFollowed, t.requests), Percent(t.requests - t.requestsSeen, t.requests),
                  Percent(t.sanctionable - t.checked, t.sanctionable), t.placesLost, t.misread);
    }
  }
  return 0;
}
