// The generated hostile room at length: 5,000 seeded events against the real main window and the stand-in,
// one event per bot tick plus a tick for the program's own posts read back (a message of several paragraphs
// is one event). Prints the stream's figures: time; the ticks (each stands the window still while it runs):
// mean, 99th percentile, slowest, and how many outlasted the bot's 400 ms period; the user's requests and own
// phrases answered and missed; welcomes, client commands, clear texts, faults; how often the bot's reading of
// the room lost its place; private memory and windows at a quarter and at the end, the room log's length, and
// the user tables' digest before and after. Fails when memory grows by more than kFlatMemoryBytes from the
// quarter to the end: the room's history must not pile up. Usage (under Wine, from the build tree, like the
// tests; TOVIMO_HOSTILE_LINES sets the number of events):
// TOVIMO_BINARY_DIR=<build root>/windows bench_hostile_room
#include <cstdio>
#include <cstdlib>

#include "HostileStream.h"

namespace roads {
namespace {

// Room for the allocator's own slack and Wine's caches; a kept history grows by hundreds of megabytes.
constexpr std::size_t kFlatMemoryBytes = 16u << 20;

int Lines() {
  const wchar_t* argument = _wgetenv(L"TOVIMO_HOSTILE_LINES");
  return argument ? _wtoi(argument) : 5000;
}

using HostileRoomBench = HostileStreamTest;

TEST_F(HostileRoomBench, FiveThousandLines) {
  PrepareRoom(L"Bench");
  ASSERT_FALSE(HasFatalFailure());
  const std::string tablesBefore = UserTablesDigest(DatabasePath());
  const StreamFigures f = PlayStream(2025, Lines());
  const bool up = IsWindow(main().hwnd());
  const bool tablesKept = UserTablesDigest(DatabasePath()) == tablesBefore;
  std::printf("hostile room: %d events in %.1f s (%.1f ms an event)\n", f.events, f.seconds,
              1000 * f.seconds / (f.events ? f.events : 1));
  std::printf("ticks %d: mean %.1f ms, 99th percentile %.1f ms, slowest %.1f ms (%s); %d longer than the 400 ms period:",
              f.ticks, f.meanTickMs, f.tickMsAt99, f.slowestTickMs, f.slowestTickKind.c_str(), f.ticksOverPeriod);
  for (const auto& [kind, count] : f.ticksOverPeriodByKind) std::printf(" %s %d", kind.c_str(), count);
  std::printf("\n");
  std::printf("requests %d, answered %d, missed %d; own phrases %d, answered %d, missed %d; places lost %d\n",
              f.requests, f.answered, f.requests - f.answered, f.phrases, f.phrasesAnswered,
              f.phrases - f.phrasesAnswered, f.placesLost);
  std::printf("welcomes %d (forbidden-named joins %d); client commands %d; clear texts %d; faults %zu; program up: %s\n",
              f.welcomes, f.forbiddenJoins, f.commands, f.sanctionPosts, f.faults.size(), up ? "yes" : "no");
  const double growth = static_cast<double>(f.privateBytesAtEnd) - static_cast<double>(f.privateBytesAtQuarter);
  std::printf("private memory: %.1f MB at a quarter, %.1f MB at the end (%+.1f MB, bound %+.1f MB)\n",
              f.privateBytesAtQuarter / 1048576.0, f.privateBytesAtEnd / 1048576.0, growth / 1048576.0,
              kFlatMemoryBytes / 1048576.0);
  std::printf("windows: %d at a quarter, %d at the end; room log %zu characters\n", f.windowsAtQuarter,
              f.windowsAtEnd, f.roomLogLength);
  std::printf("user tables unchanged: %s\n", tablesKept ? "yes" : "no");
  for (const std::string& fault : f.faults) std::printf("  fault: %s\n", fault.c_str());
  EXPECT_TRUE(up);
  EXPECT_TRUE(f.faults.empty());
  EXPECT_EQ(f.answered, f.requests);
  EXPECT_EQ(f.phrasesAnswered, f.phrases);
  EXPECT_TRUE(tablesKept);
  EXPECT_LE(growth, static_cast<double>(kFlatMemoryBytes)) << "memory is not flat over the stream";
  EXPECT_EQ(f.windowsAtEnd, f.windowsAtQuarter);
  UndoLists();
}

}  // namespace
}  // namespace roads
