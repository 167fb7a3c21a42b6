#pragma once
// A small text database in a fresh folder (with an Arabic name, so file names cross the UTF-8 boundary too),
// written with SQLite directly: the layer under test never creates files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "db/Connection.h"
#include "db/TextDatabase.h"
#include "db/Utf8.h"

namespace db::testing {

inline constexpr char kFixtureSchema[] = R"sql(
create table TB3 (ID integer primary key autoincrement, Word text, answer text);
create index TB3Word on TB3 (Word);
insert into TB3 (Word, answer) values
  ('salam', 'wa alaykum'), ('it''s', 'quote'), ('50%', 'percent'), ('a_b', 'underscore'),
  ('axb', 'x'), ('السلام', 'عليكم'), ('SALAM', 'upper'), (null, 'no word');
create table Table1 (id integer primary key autoincrement, Sura integer, aya integer, SuraName_ar text,
                     page integer);
insert into Table1 (Sura, aya, SuraName_ar, page) values
  (2, 1, 'البقرة', 2), (1, 1, 'الفاتحة', 1), (1, 2, 'الفاتحة', 1), (2, 2, 'البقرة', 2), (3, 1, 'آل عمران', 50);
)sql";

// std::filesystem converts names through the C locale on Linux and the ANSI code page on Windows;
// these keep every name exact in UTF-8 and UTF-16.
inline std::string Utf8Name(const std::filesystem::path& path) {
#ifdef _WIN32
  return Utf8FromWide(path.wstring());
#else
  return path.string();
#endif
}

inline std::filesystem::path PathFromUtf8(const std::string& name) {
#ifdef _WIN32
  return std::filesystem::path(WideFromUtf8(name));
#else
  return std::filesystem::path(name);
#endif
}

inline std::wstring WideName(const std::filesystem::path& path) { return WideFromUtf8(Utf8Name(path)); }

class TextDatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A name of its own: other test runs on the machine may be at the same test.
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" +
                       std::to_string(std::random_device{}());
    for (char& c : name) c = c == '/' ? '_' : c;
    folder_ = std::filesystem::temp_directory_path() / PathFromUtf8("tovimo قاعدة " + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(Utf8Name(folder_ / "Tovimo.dll").c_str(), &raw), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(raw, kFixtureSchema, nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK);
    ASSERT_TRUE(connection_->Open(TextDatabasePath(WideName(folder_)), L"unused"));
  }

  void TearDown() override {
    connection_.reset();  // an open file cannot be removed on Windows
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path folder_;
  std::unique_ptr<Connection> connection_ = std::make_unique<Connection>();
};

}  // namespace db::testing
