// The write-ahead log's size while the window saves beside 0, 1 and 12 workers searching the verse table without a
// pause (one worker: the program's searches one after another; twelve: searches nested in each other's waits), for
// kRunSeconds: the log file's size at the start, its largest and at the end, in MB. The window saves
// kSavesPerSecond times a second, far more often than a person saves. A search starting while the log is held past
// its bound waits for the searches in flight: the longest start of a search tells that cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "VerseTable.h"
#include "support/WriteBesideSearches.h"

namespace {

constexpr int kRunSeconds = 30;
constexpr int kSavesPerSecond = 100;

double LogMegabytes(const db::Connection& window) {
  std::error_code missing;
  const auto bytes = std::filesystem::file_size(std::filesystem::path(window.File() + L"-wal"), missing);
  return missing ? 0.0 : static_cast<double>(bytes) / (1 << 20);
}

void BM_LogBesideSearches(benchmark::State& state) {
  if (!Verses().Connection().IsOpen()) {
    state.SkipWithError("the database could not be opened");
    return;
  }
  double startMb = 0, largestMb = 0, endMb = 0, saves = 0, refused = 0, searches = 0, longestStartMs = 0;
  for (auto _ : state) {
    db::Connection window;
    window.Open(Verses().Connection().File(), L"");
    support::MakeProbeTable(window);
    startMb = LogMegabytes(window);
    largestMb = std::max(largestMb, startMb);
    support::SearchingWorkers searching(window.File(), VerseWordSearch(), static_cast<int>(state.range(0)));
    std::int64_t row = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(kRunSeconds);
    int k = 0;
    for (auto now = start; now < end; now = std::chrono::steady_clock::now()) {
      if (now >= start + k * std::chrono::milliseconds(1000 / kSavesPerSecond)) {
        if (!support::ProbeWrite(window, k, row)) ++refused;
        ++k;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      largestMb = std::max(largestMb, LogMegabytes(window));
    }
    searching.Stop();
    endMb = LogMegabytes(window);
    saves += k;
    searches += static_cast<double>(searching.Finished());
    longestStartMs = std::max(longestStartMs, searching.LongestStart().count() / 1000.0);
  }
  state.counters["log_start_mb"] = startMb;
  state.counters["log_largest_mb"] = largestMb;
  state.counters["log_end_mb"] = endMb;
  state.counters["saves"] = saves;
  state.counters["refused"] = refused;
  state.counters["searches"] = searches;
  state.counters["longest_search_start_ms"] = longestStartMs;
}
BENCHMARK(BM_LogBesideSearches)->ArgName("workers")->Arg(0)->Arg(1)->Arg(12)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
