// The verse search as the reader runs it (a "like" scan of CompleteAya) against the same search through the
// trigram index, on the whole Qur'an; and the lookups of one verse choice, up to the page shown.
// Usage: quran_bench [--benchmark options]; the database is TOVIMO_QURAN_DATABASE, or the test fixture
// BUILD_ROOT/fixture/Tovimo.dll found from TOVIMO_BINARY_DIR.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "quran/QuranQueries.h"
#include "../NativeBenchDatabase.h"

namespace {

db::Connection& Database() { return NativeBenchDatabase("TOVIMO_QURAN_DATABASE", "fixture"); }

std::vector<std::int64_t> Ids(const db::Sql& sql) {
  db::Recordset rs;
  std::vector<std::int64_t> ids;
  rs.Open(sql, &Database(), db::CursorType::Static, db::LockType::ReadOnly);
  for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Field(L"id")->Int());
  return ids;
}

const wchar_t* const kWords[] = {L"الرحمن", L"الذين آمنوا", L"صبر", L"سبحان%ربك"};

// Both searches each iteration; "like/fts" is how many times longer the scan takes.
void BM_VerseSearchScanOverIndex(benchmark::State& state) {
  if (!Database().IsOpen()) return state.SkipWithError("no database: run scripts/make-database --fixture");
  const std::wstring word = kWords[state.range(0)];
  double scan = 0, indexed = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto byScan = Ids(quran::VerseSearchQuery(word));
    const auto t1 = std::chrono::steady_clock::now();
    const auto byIndex = Ids(quran::VerseSearchIndexedQuery(word));
    const auto t2 = std::chrono::steady_clock::now();
    if (byScan != byIndex) return state.SkipWithError("the two searches differ");
    scan += std::chrono::duration<double>(t1 - t0).count();
    indexed += std::chrono::duration<double>(t2 - t1).count();
    hits = byScan.size();
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["like/fts"] = indexed > 0 ? scan / indexed : 0;
}
BENCHMARK(BM_VerseSearchScanOverIndex)->DenseRange(0, std::size(kWords) - 1)->Unit(benchmark::kMillisecond);

// The lookups ChooseVerse runs for Ayat al-Kursi: its page, the page's verses, its row, the next verse's row.
void BM_VerseChoiceToPage(benchmark::State& state) {
  if (!Database().IsOpen()) return state.SkipWithError("no database: run scripts/make-database --fixture");
  const auto lang = quran::QuranLanguage::Arabic;
  db::Recordset verse;
  verse.Open(db::Sql(L"select * from Table1 where Sura = 2 and Aya = 255"), &Database());
  const std::wstring sura = verse.Field(L"SuraName_ar")->Text(), text = verse.Field(L"Quran_AR")->Text();
  for (auto _ : state) {
    db::Recordset rs;
    rs.Open(quran::VersePageQuery(lang, L"255", sura), &Database());
    const std::wstring page = rs.Field(L"Page")->Text();
    std::wstring pageText;
    rs.Open(quran::PageVersesQuery(page), &Database());
    for (; !rs.Eof(); rs.MoveNext()) pageText += rs.Field(L"Quran_AR")->Text() + L"(" + rs.Field(L"Aya")->Text() + L")";
    rs.Open(quran::VerseRowQuery(text, L"255"), &Database());
    rs.Open(quran::VerseByTextQuery(text), &Database());
    benchmark::DoNotOptimize(pageText);
  }
}
BENCHMARK(BM_VerseChoiceToPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
