#pragma once
// A Qur'an-sized table (6,236 synthetic verses) in a fresh database file, opened on the window's connection; the
// benches of the database layer read it, search it and write beside it. A table of a million verses makes each
// search long, so that searches on a few workers overlap without a pause.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/Connection.h"
#include "db/Sql.h"
#include "db/TextDatabase.h"

inline constexpr int kVerseRows = 6236;
inline constexpr int kLargeVerseRows = 1000000;

// Every seventh verse holds the searched word.
class VerseTable {
 public:
  explicit VerseTable(int rows = kVerseRows) {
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
    for (int row = 0; row < rows; ++row) {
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
    connection_.Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  db::Connection& Connection() { return connection_; }

 private:
  std::filesystem::path folder_;
  db::Connection connection_;
};

inline VerseTable& Verses() {
  static VerseTable table;
  return table;
}

inline VerseTable& LargeVerses() {
  static VerseTable table(kLargeVerseRows);
  return table;
}

// The "like '%word%'" scan of a word search over the whole table.
inline db::Sql VerseWordSearch() { return db::Query(L"select * from Table1 where Quran_AR like ?", L"%الصَّبْر%"); }
