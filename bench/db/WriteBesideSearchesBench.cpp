// The window's writes beside 0, 1, 3 and 6 workers each searching the verse table one search after another, as
// the program's searches run: how many writes the database refused, the longest wait of a write for the log's
// locks and the longest time a write kept the window's thread (its wait included). Each run is one pass of
// kWrites writes on a window's connection of its own.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "VerseTable.h"
#include "support/WriteBesideSearches.h"

namespace {

constexpr int kWrites = 2000;

void BM_WritesBesideSearches(benchmark::State& state) {
  if (!Verses().Connection().IsOpen()) {
    state.SkipWithError("the database could not be opened");
    return;
  }
  double writes = 0, refused = 0, searches = 0, longestWriteMs = 0, longestWaitMs = 0;
  for (auto _ : state) {
    db::Connection window;
    window.Open(Verses().Connection().File(), L"");
    const support::WriteProbe probe =
        support::WriteBesideSearches(window, VerseWordSearch(), static_cast<int>(state.range(0)), kWrites);
    writes += probe.writes;
    refused += probe.refused;
    searches += static_cast<double>(probe.searches);
    longestWriteMs = std::max(longestWriteMs, probe.longestWrite.count() / 1000.0);
    longestWaitMs = std::max(longestWaitMs, probe.longestWait.count() / 1000.0);
  }
  state.counters["writes"] = writes;
  state.counters["refused"] = refused;
  state.counters["searches"] = searches;
  state.counters["longest_wait_ms"] = longestWaitMs;
  state.counters["longest_write_ms"] = longestWriteMs;
}
BENCHMARK(BM_WritesBesideSearches)->ArgName("workers")->Arg(0)->Arg(1)->Arg(3)->Arg(6)->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
