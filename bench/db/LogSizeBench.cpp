// The write-ahead log's size while the window saves beside workers searching the verse table without a pause:
// beside 0, 1 and 12 workers on the Qur'an-sized table for kRunSeconds (one worker: the program's searches one after
// another; twelve: searches nested in each other's waits), and beside 2 and 4 workers on the table of a million
// verses for kLongRunSeconds, whose searches are long enough that the workers' reads always overlap. It reports the
// log file's size at the start, its largest and at the end, in MB, and the longest save. The window saves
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

using Clock = std::chrono::steady_clock;

constexpr int kRunSeconds = 30;
constexpr int kLongRunSeconds = 90;
constexpr int kSavesPerSecond = 100;

double LogMegabytes(const db::Connection& window) {
  std::error_code missing;
  const auto bytes = std::filesystem::file_size(std::filesystem::path(window.File() + L"-wal"), missing);
  return missing ? 0.0 : static_cast<double>(bytes) / (1 << 20);
}

void MeasureLog(benchmark::State& state, VerseTable& table, int seconds) {
  if (!table.Connection().IsOpen()) {
    state.SkipWithError("the database could not be opened");
    return;
  }
  double startMb = 0, largestMb = 0, endMb = 0, saves = 0, refused = 0, searches = 0, longestStartMs = 0;
  double longestSaveMs = 0;
  for (auto _ : state) {
    db::Connection window;
    window.Open(table.Connection().File(), L"");
    support::MakeProbeTable(window);
    startMb = LogMegabytes(window);
    largestMb = std::max(largestMb, startMb);
    support::SearchingWorkers searching(window.File(), VerseWordSearch(), static_cast<int>(state.range(0)));
    std::int64_t row = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    int k = 0;
    for (auto now = start; now < end; now = Clock::now()) {
      if (now >= start + k * std::chrono::milliseconds(1000 / kSavesPerSecond)) {
        const auto saveStart = Clock::now();
        if (!support::ProbeWrite(window, k, row)) ++refused;
        longestSaveMs =
            std::max(longestSaveMs, std::chrono::duration<double, std::milli>(Clock::now() - saveStart).count());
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
  state.counters["longest_save_ms"] = longestSaveMs;
  state.counters["searches"] = searches;
  state.counters["longest_search_start_ms"] = longestStartMs;
}

void BM_LogBesideSearches(benchmark::State& state) { MeasureLog(state, Verses(), kRunSeconds); }
BENCHMARK(BM_LogBesideSearches)->ArgName("workers")->Arg(0)->Arg(1)->Arg(12)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LogBesideLongSearches(benchmark::State& state) { MeasureLog(state, LargeVerses(), kLongRunSeconds); }
BENCHMARK(BM_LogBesideLongSearches)->ArgName("workers")->Arg(2)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
