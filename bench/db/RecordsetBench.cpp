// Reading a Qur'an-sized table (6,236 rows) through a recordset, whole and through a "like '%word%'" scan.
#include <benchmark/benchmark.h>

#include "VerseTable.h"
#include "db/Recordset.h"

namespace {

// Items are the table's rows looked at: all of them per pass, whether read out or passed over by the scan.
void ReadEveryRow(benchmark::State& state, const db::Sql& sql) {
  db::Recordset rs;
  for (auto _ : state) {
    if (!rs.Open(sql, &Verses().Connection(), db::CursorType::Static, db::LockType::ReadOnly)) {
      state.SkipWithError("the query failed");
      return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      benchmark::DoNotOptimize(rs.Field(L"Quran_AR"));
    }
    rs.Close();
  }
  state.SetItemsProcessed(state.iterations() * kVerseRows);
}

void BM_ReadAllRows(benchmark::State& state) { ReadEveryRow(state, db::Sql(L"select * from Table1")); }
BENCHMARK(BM_ReadAllRows)->Unit(benchmark::kMillisecond);

void BM_LikeWordScan(benchmark::State& state) {
  ReadEveryRow(state, VerseWordSearch());
}
BENCHMARK(BM_LikeWordScan)->Unit(benchmark::kMillisecond);

}  // namespace
