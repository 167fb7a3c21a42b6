// The generated hostile room at length: 5,000 seeded lines against the real main window and the stand-in,
// one line per bot tick plus a tick for the program's own posts read back. Prints the stream's figures: time,
// slowest tick, requests answered, welcomes, client commands, faults, private memory at a quarter and at the
// end, and the user tables' digest before and after. Usage (under Wine, from the build tree, like the tests):
// TOVIMO_BINARY_DIR=<build root>/windows bench_hostile_room [lines]
#include <cstdio>
#include <cstdlib>

#include "HostileStream.h"

namespace roads {
namespace {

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
  std::printf("hostile room: %d lines in %.1f s (%.1f ms a line), slowest tick %.1f ms\n", f.events, f.seconds,
              1000 * f.seconds / (f.events ? f.events : 1), f.slowestTickMs);
  std::printf("requests %d, answered %d; welcomes %d; client commands %d; clear texts %d; faults %zu; program up: %s\n",
              f.requests, f.answered, f.welcomes, f.commands, f.sanctionPosts, f.faults.size(), up ? "yes" : "no");
  std::printf("private memory: %.1f MB at a quarter, %.1f MB at the end (%+.1f MB)\n",
              f.privateBytesAtQuarter / 1048576.0, f.privateBytesAtEnd / 1048576.0,
              (static_cast<double>(f.privateBytesAtEnd) - static_cast<double>(f.privateBytesAtQuarter)) / 1048576.0);
  std::printf("user tables unchanged: %s\n", tablesKept ? "yes" : "no");
  for (const std::string& fault : f.faults) std::printf("  fault: %s\n", fault.c_str());
  EXPECT_TRUE(up);
  EXPECT_TRUE(f.faults.empty());
  EXPECT_TRUE(tablesKept);
  UndoLists();
}

}  // namespace
}  // namespace roads
