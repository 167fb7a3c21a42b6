// Reading a Qur'an-sized table (6,236 rows) through a recordset, whole and through a "like '%word%'" scan.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "db/Recordset.h"
#include "db/TextDatabase.h"

namespace {

constexpr int kRows = 6236;

// Synthetic verses in a fresh database file; every seventh holds the searched word.
class VerseTable {
 public:
  VerseTable() {
    folder_ = std::filesystem::temp_directory_path() / ("tovimo-bench-" + std::to_string(std::rand()));
    std::filesystem::create_directories(folder_);
    sqlite3* raw = nullptr;
    sqlite3_open((folder_ / "Tovimo.dll").string().c_str(), &raw);
    sqlite3_exec(raw,
                 "create table Table1 (id integer primary key autoincrement, Sura integer, aya integer, "
                 "SuraName_ar text, page integer, Quran_AR text); begin;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "insert into Table1 (Sura, aya, SuraName_ar, page, Quran_AR) values (?, ?, ?, ?, ?)", -1,
                       &insert, nullptr);
    for (int row = 0; row < kRows; ++row) {
      const std::string verse = std::string("بِسْمِ اللَّهِ الرَّحْمَٰنِ ") + (row % 7 == 0 ? "الصَّبْر " : "") +
                                "وَالْعَصْرِ إِنَّ الْإِنسَانَ لَفِي خُسْرٍ " + std::to_string(row);
      sqlite3_bind_int(insert, 1, row / 55 + 1);
      sqlite3_bind_int(insert, 2, row % 55 + 1);
      sqlite3_bind_text(insert, 3, "البقرة", -1, SQLITE_STATIC);
      sqlite3_bind_int(insert, 4, row / 10 + 1);
      sqlite3_bind_text(insert, 5, verse.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(raw, "commit;", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    connection_.Open(db::TextDatabasePath(folder_.wstring()), L"");
  }
  ~VerseTable() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  db::Connection& Connection() { return connection_; }

 private:
  std::filesystem::path folder_;
  db::Connection connection_;
};

VerseTable& Verses() {
  static VerseTable table;
  return table;
}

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
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadAllRows(benchmark::State& state) { ReadEveryRow(state, db::Sql(L"select * from Table1")); }
BENCHMARK(BM_ReadAllRows)->Unit(benchmark::kMillisecond);

void BM_LikeWordScan(benchmark::State& state) {
  ReadEveryRow(state, db::Query(L"select * from Table1 where Quran_AR like ?", L"%الصَّبْر%"));
}
BENCHMARK(BM_LikeWordScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
