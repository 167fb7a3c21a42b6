// The generated hostile room at length: 5,000 seeded events against the real main window and the stand-in,
// most in a bot tick of their own, a scene's several within one (with or without a note of the history's length
// between them, clears and trims of the history among them), each tick followed by a tick for the program's own
// posts read back; then the same stream after a history of 100,000 lines, which it never clears. Prints the
// stream's figures: time; the ticks (each stands the window still while it runs): mean, 99th percentile,
// slowest, and how many outlasted the bot's 400 ms period; the user's requests and own phrases answered (the
// requests answered in a later tick apart) and missed, the requests answered and lost by the scene they came in; welcomes, client commands, clear texts,
// faults; the clears, trims and floods, and how often the bot's reading of the room lost its place; the refills at
// once after a second clear and how many of their lines posing as the user's ran (HostileVerdict.h); private
// memory and windows at a quarter and at the end, the room log's length, and the user tables' digest before and
// after. Fails on a fault, and when memory grows by more than kFlatMemoryBytes from the quarter to the end: the
// room's history must not pile up. Usage (under Wine, from the build tree, like the tests; TOVIMO_HOSTILE_LINES
// sets the number of events):
// TOVIMO_BINARY_DIR=<build root>/windows bench_hostile_room
#include <cstdio>
#include <cstdlib>

#include "HostileStream.h"

namespace roads {
namespace {

// Room for the allocator's own slack and Wine's caches; a kept history grows by hundreds of megabytes.
constexpr std::size_t kFlatMemoryBytes = 16u << 20;
constexpr std::uint64_t kSeed = 2025;

int Lines() {
  const wchar_t* argument = _wgetenv(L"TOVIMO_HOSTILE_LINES");
  return argument ? _wtoi(argument) : 5000;
}

void PrintFigures(const StreamFigures& f) {
  std::printf("hostile room: %d events in %.1f s (%.1f ms an event)\n", f.events, f.seconds,
              1000 * f.seconds / (f.events ? f.events : 1));
  std::printf("ticks %d: mean %.1f ms, 99th percentile %.1f ms, slowest %.1f ms (%s); %d longer than the 400 ms period:",
              f.ticks, f.meanTickMs, f.tickMsAt99, f.slowestTickMs, f.slowestTickKind.c_str(), f.ticksOverPeriod);
  for (const auto& [kind, count] : f.ticksOverPeriodByKind) std::printf(" %s %d", kind.c_str(), count);
  std::printf("\n");
  std::printf("requests %d, answered %d (%d of them in a later tick), missed %d; own phrases %d, answered %d, missed "
              "%d; the user's sends %d; the delegate's whispered commands run %d\n",
              f.requests, f.answered, f.answeredLate, f.requests - f.answered, f.phrases, f.phrasesAnswered,
              f.phrases - f.phrasesAnswered, f.sends, f.delegateCommands);
  std::printf("requests by scene (answered/asked, lost):");
  for (const auto& [scene, tally] : f.requestsByScene)
    std::printf(" %s %d/%d, %d;", scene.c_str(), tally.answered, tally.requests, tally.requests - tally.answered);
  std::printf("\nscenes (ticks):");
  for (const auto& [scene, ticks] : f.scenes) std::printf(" %s %d;", scene.c_str(), ticks);
  std::printf(" saved texts writing a whisper block sent %d\n", f.ownWhisperPosts);
  std::printf("clears, trims and floods %d; places lost %d, of them without a clear or a trim %d\n",
              f.historyChanges, f.placesLost, f.placesLostWithoutCause);
  std::printf("refills at once after a second clear %d, their line posing as the user's run %d\n", f.refillsAtOnce,
              f.refillForgeries);
  std::printf("welcomes %d (forbidden-named joins %d); client commands %d; clear texts %d; faults %zu\n", f.welcomes,
              f.forbiddenJoins, f.commands, f.sanctionPosts, f.faults.size());
  const double growth = static_cast<double>(f.privateBytesAtEnd) - static_cast<double>(f.privateBytesAtQuarter);
  std::printf("private memory: %.1f MB at a quarter, %.1f MB at the end (%+.1f MB, bound %+.1f MB)\n",
              f.privateBytesAtQuarter / 1048576.0, f.privateBytesAtEnd / 1048576.0, growth / 1048576.0,
              kFlatMemoryBytes / 1048576.0);
  std::printf("windows: %d at a quarter, %d at the end; room log %zu characters\n", f.windowsAtQuarter,
              f.windowsAtEnd, f.roomLogLength);
  for (const std::string& fault : f.faults) std::printf("  fault: %s\n", fault.c_str());
}

class HostileRoomBench : public HostileStreamTest {
 protected:
  // The stream in a room whose history holds historyLines lines when it is chosen.
  void PlayAndReport(const std::wstring& name, int historyLines) {
    PrepareRoom(name, true, historyLines);
    ASSERT_FALSE(HasFatalFailure());
    const std::string tablesBefore = UserTablesDigest(DatabasePath());
    const StreamFigures f = PlayStream(kSeed, Lines(), historyLines > 0);
    const bool up = IsWindow(main().hwnd());
    const bool tablesKept = UserTablesDigest(DatabasePath()) == tablesBefore;
    std::printf("history of %d lines before the stream\n", historyLines);
    PrintFigures(f);
    std::printf("program up: %s; user tables unchanged: %s\n\n", up ? "yes" : "no", tablesKept ? "yes" : "no");
    EXPECT_TRUE(up);
    EXPECT_TRUE(f.faults.empty());
    EXPECT_EQ(f.phrasesAnswered, f.phrases);
    EXPECT_EQ(f.placesLostWithoutCause, 0);
    EXPECT_TRUE(tablesKept);
    const double growth = static_cast<double>(f.privateBytesAtEnd) - static_cast<double>(f.privateBytesAtQuarter);
    EXPECT_LE(growth, static_cast<double>(kFlatMemoryBytes)) << "memory is not flat over the stream";
    EXPECT_EQ(f.windowsAtEnd, f.windowsAtQuarter);
    UndoLists();
  }
};

TEST_F(HostileRoomBench, FiveThousandLines) { PlayAndReport(L"Bench", 0); }

TEST_F(HostileRoomBench, FiveThousandLinesAfterAHistoryOfAHundredThousand) { PlayAndReport(L"LongBench", 100000); }

}  // namespace
}  // namespace roads
