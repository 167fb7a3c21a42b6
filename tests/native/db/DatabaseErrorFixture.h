#pragma once
// The text database of TextDatabaseFixture made to fail: closed to the program, damaged on the disk, locked by
// another connection, with the program's log written into the test's folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "TextDatabaseFixture.h"
#include "db/Sql.h"
#include "log/Log.h"

namespace db::testing {

// Root opens any file whatever its permissions: while a case needs a file closed to the program, a test run as
// root acts as nobody. Windows checks the read-only attribute and the sharing of a file for everyone alike.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
#ifndef _WIN32
    if (geteuid() == 0) changed_ = seteuid(65534) == 0;
    failed_ = geteuid() == 0;
#endif
  }
  ~AsOrdinaryUser() {
#ifndef _WIN32
    if (changed_) (void)seteuid(0);
#endif
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
  bool Failed() const { return failed_; }

 private:
  bool changed_ = false;
  bool failed_ = false;
};

// Writes bytes into the file at offset.
inline void Overwrite(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DatabaseErrorFixture : public TextDatabaseFixture {
 protected:
  void SetUp() override {
    TextDatabaseFixture::SetUp();
    file_ = folder_ / "Tovimo.dll";
  }
  void TearDown() override {
    tovimo::log::SetLogFolder({});
    std::error_code ignored;
    std::filesystem::permissions(file_, std::filesystem::perms::all, ignored);
    std::filesystem::permissions(folder_, std::filesystem::perms::all, ignored);
    TextDatabaseFixture::TearDown();
  }

  std::wstring File() const { return WideName(file_); }

  // The number a query on a connection of SQLite's own gives; -1 when it fails.
  std::int64_t Count(const char* sql) {
    sqlite3* raw = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::int64_t count = -1;
    if (sqlite3_open_v2(Utf8Name(file_).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
      count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(raw);
    return count;
  }

  // Where the first page of table TB3 begins in the file.
  std::int64_t TableOffset() {
    return (Count("select rootpage from sqlite_master where name = 'TB3'") - 1) * Count("pragma page_size");
  }

  bool Insert(Connection& connection, const wchar_t* word) {
    return connection.Execute(Query(L"insert into TB3 (Word, answer) values (?, 'refused')", word));
  }

  // The program's log goes to the test's folder until the test ends.
  void LogHere() { tovimo::log::SetLogFolder(folder_ / "log"); }
  std::vector<std::string> LogLines() const {
    std::ifstream in(folder_ / "log" / "Tovimo.log", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path file_;
};

}  // namespace db::testing
