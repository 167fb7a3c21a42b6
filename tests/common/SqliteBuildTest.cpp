// The SQLite build carries what the database layer relies on: FTS5 with the trigram tokenizer.
#include <gtest/gtest.h>
#include <sqlite3.h>

TEST(SqliteBuild, Fts5TrigramFindsSubstrings) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  const char* sql =
      "create virtual table t using fts5(body, tokenize='trigram');"
      "insert into t values('بسم الله الرحمن الرحيم');";
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "select count(*) from t where t match ?", -1, &st, nullptr), SQLITE_OK);
  sqlite3_bind_text(st, 1, "الرحمن", -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 1);
  sqlite3_finalize(st);
  sqlite3_close(db);
}
