// The folded search of a scanned book as the library runs it, on the 20,000-page book of entry 3 (book22): the
// reading of every page (ScanPages) against the folded text's trigram index (IndexedPages), same ids asserted.
// Usage: library_bench [--benchmark options]; the database is TOVIMO_LIBRARY_DATABASE, or the bench database
// BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench) found from TOVIMO_BINARY_DIR.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "db/Connection.h"
#include "library/LibrarySearch.h"
#include "../NativeBenchDatabase.h"

namespace {

constexpr const wchar_t* kBook = L"book22";

db::Connection& Database() { return NativeBenchDatabase("TOVIMO_LIBRARY_DATABASE"); }

// A word on one page, a word on every page, a two-letter word (below the index's three characters).
const wchar_t* const kWords[] = {L"الصفحة 1234.", L"للقياس", L"حج"};

// Both searches each iteration; "scan/index" is how many times longer the scan takes.
void BM_BookScanOverIndex(benchmark::State& state) {
  if (!Database().IsOpen()) return state.SkipWithError("no database: run scripts/make-database --bench");
  const wchar_t* word = kWords[state.range(0)];
  double scan = 0, indexed = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto byScan = library::ScanPages(Database(), kBook, word);
    const auto t1 = std::chrono::steady_clock::now();
    const auto byIndex = library::IndexedPages(Database(), kBook, word);
    const auto t2 = std::chrono::steady_clock::now();
    if (!byScan || !byIndex) return state.SkipWithError("a search did not run (no folded index?)");
    if (*byScan != *byIndex) return state.SkipWithError("the searches differ");
    scan += std::chrono::duration<double>(t1 - t0).count();
    indexed += std::chrono::duration<double>(t2 - t1).count();
    hits = byScan->size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["scan_ms"] = scan * 1000 / n;
  state.counters["index_ms"] = indexed * 1000 / n;
  state.counters["scan/index"] = indexed > 0 ? scan / indexed : 0;
}
BENCHMARK(BM_BookScanOverIndex)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
