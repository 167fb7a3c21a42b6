// The Bible word search as the page runs it: the "like" scan of a translation's column against the same search
// through the trigram index vz_fts, and one book-name map per search against a look-up of each hit's book.
// Usage: bible_bench [--benchmark options]; the database is TOVIMO_BIBLE_DATABASE, or the bench database
// BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench) found from TOVIMO_BINARY_DIR.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bible/BibleData.h"
#include "bible/BibleSearch.h"
#include "bible/BibleTexts.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "../NativeBenchDatabase.h"

namespace {

db::Connection& Database() { return NativeBenchDatabase("TOVIMO_BIBLE_DATABASE"); }

struct Word {
  const wchar_t* translation;
  const wchar_t* word;
};
// A frequent Arabic word, an English one, a rare one.
const Word kWords[] = {{bible::kVanDyckTranslation, L"صلاة"},
                       {bible::kKingJamesTranslation, L"light"},
                       {bible::kVanDyckTranslation, L"للقياس 12345:"}};

// The scan, the index, and the page's own choice between them (its probe included) each iteration:
// "like/fts" and "like/page" are how many times longer the scan takes (above 1: faster than the scan).
void BM_BibleSearchScanOverIndex(benchmark::State& state) {
  if (!Database().IsOpen()) return state.SkipWithError("no database: run scripts/make-database --bench");
  const Word& word = kWords[state.range(0)];
  db::Recordset hits, books;
  double scan = 0, indexed = 0, chosen = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto byScan = bible::SearchBible(Database(), hits, books, word.translation, word.word, bible::SearchPlan::Scan);
    const auto t1 = std::chrono::steady_clock::now();
    const auto byIndex = bible::SearchBible(Database(), hits, books, word.translation, word.word, bible::SearchPlan::Index);
    const auto t2 = std::chrono::steady_clock::now();
    const auto byPage = bible::SearchBible(Database(), hits, books, word.translation, word.word);
    const auto t3 = std::chrono::steady_clock::now();
    if (!byScan || !byIndex || !byPage || byScan->rows != byIndex->rows || byScan->rows != byPage->rows)
      return state.SkipWithError("the searches differ");
    scan += std::chrono::duration<double>(t1 - t0).count();
    indexed += std::chrono::duration<double>(t2 - t1).count();
    chosen += std::chrono::duration<double>(t3 - t2).count();
    rows = byScan->rows.size();
  }
  state.counters["hits"] = static_cast<double>(rows);
  state.counters["like/fts"] = indexed > 0 ? scan / indexed : 0;
  state.counters["like/page"] = chosen > 0 ? scan / chosen : 0;
}
BENCHMARK(BM_BibleSearchScanOverIndex)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The hits of a frequent word given their books' short names: a look-up per hit, as each hit once opened the
// book table, against the one map the search builds; "lookups/map" is how many times longer the look-ups take.
void BM_BookNamePerHitOverMap(benchmark::State& state) {
  if (!Database().IsOpen()) return state.SkipWithError("no database: run scripts/make-database --bench");
  db::Recordset hits, books;
  const auto found = bible::SearchBible(Database(), hits, books, bible::kKingJamesTranslation, L"light");
  if (!found) return state.SkipWithError("no hits");
  std::vector<std::wstring> numbers;
  db::Recordset rs;
  rs.Open(db::Sql(L"select booknum from vz where kelv like '%light%' order by rowid"), &Database(),
          db::CursorType::Static, db::LockType::ReadOnly);
  for (; !rs.Eof(); rs.MoveNext()) numbers.push_back(rs.Field(L"booknum")->Text());
  double perHit = 0, mapped = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    bible::BibleData data(Database(), books);
    std::size_t named = 0;
    for (const std::wstring& number : numbers) named += data.BookByNumber(number).has_value();
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(bible::SearchBible(Database(), hits, books, bible::kKingJamesTranslation, L"light"));
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(named);
    perHit += std::chrono::duration<double>(t1 - t0).count();
    mapped += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["hits"] = static_cast<double>(numbers.size());
  state.counters["lookups/search"] = mapped > 0 ? perHit / mapped : 0;
}
BENCHMARK(BM_BookNamePerHitOverMap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
