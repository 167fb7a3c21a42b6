// The Windows program opens the fixture database the way the program opens Tovimo.dll: by a Windows path,
// read-write, and reads its Arabic text back as UTF-16.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "support/FixtureDatabase.h"

namespace {

std::wstring Widen(const unsigned char* utf8) {
  const char* text = reinterpret_cast<const char*>(utf8);
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(length > 0 ? length - 1 : 0, L'\0');
  if (length > 1) MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  return wide;
}

class FixtureUnderWine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetFileAttributesA(support::FixtureDatabasePath().string().c_str()), INVALID_FILE_ATTRIBUTES)
        << support::FixtureDatabasePath().string() << " is missing: run scripts/make-database --fixture";
    ASSERT_EQ(sqlite3_open_v2(support::FixtureDatabasePath().string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Test programs in other lanes open the same file, and the program's connection switches its journal on
    // opening and closing it: that moment's lock is waited out.
    sqlite3_busy_timeout(db_, 10000);
  }
  void TearDown() override { sqlite3_close(db_); }

  std::wstring Text(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    std::wstring value;
    if (sqlite3_step(statement) == SQLITE_ROW) value = Widen(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
  }

  sqlite3* db_ = nullptr;
};

TEST_F(FixtureUnderWine, ReadsTheQuranAndSamplesAsUtf16) {
  EXPECT_EQ(Text("SELECT count(*) FROM Table1"), L"6236");
  EXPECT_EQ(Text("SELECT CompleteAya FROM Table1 WHERE Sura = 1 AND Aya = 1"), L"بسم الله الرحمن الرحيم");
  EXPECT_EQ(Text("SELECT SuraName_ar FROM Table1 WHERE id = 6236"), L"الناس");
  EXPECT_EQ(Text("SELECT friend FROM Tb10 ORDER BY rowid DESC"), L"O'Friend");
}

// The program opens the file read-write and adds rows to the user tables; the change is rolled back here.
TEST_F(FixtureUnderWine, TakesWritesToUserTables) {
  ASSERT_EQ(sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db_, "INSERT INTO TB3 (Word, answer) VALUES ('w', 'a')", nullptr, nullptr, nullptr),
            SQLITE_OK) << sqlite3_errmsg(db_);
  EXPECT_EQ(Text("SELECT answer FROM TB3 WHERE ID = last_insert_rowid()"), L"a");
  ASSERT_EQ(sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(Text("SELECT count(*) FROM TB3 WHERE Word = 'w'"), L"0");
}

}  // namespace
