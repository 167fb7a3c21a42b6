#pragma once
// A new database file of the project's schema, without rows, for the stores' tests; removed after each test.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>

#include "QuranFixture.h"
#include "db/Connection.h"
#include "db/Recordset.h"

namespace bot {

class EmptyDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    file_ = std::filesystem::temp_directory_path() /
            ("tovimo-empty-" + std::to_string(std::random_device{}()) + ".db");
    std::filesystem::remove(file_);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file_.string().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, quran::testing::ReadSchema().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    ASSERT_TRUE(connection.Open(file_.wstring(), L""));
  }
  void TearDown() override {
    recordset.Close();
    std::filesystem::remove(file_);
  }

  std::filesystem::path file_;
  db::Connection connection;
  db::Recordset recordset;
};

}  // namespace bot
