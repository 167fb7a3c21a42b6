/*
 * Gives each database test a SQLite file of its own. SetUp runs the schema and the sample rows
 * through the raw SQLite API, closes that handle, then opens the file again through
 * db::Connection, so queries go through the program's own access layer. Column runs a query on
 * that connection and flattens one column to text for comparing. TearDown drops the connection,
 * then the folder.
 */
#pragma once
// A small Qur'an table on the project's schema: four suras, a repeated verse, a verse of 420 characters,
// an English sura name with an apostrophe, a commentary with a parenthesised span.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <random>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace quran::testing {

// Expected results lean on the ids: row 8 belongs to sura 2 but comes last, which tells sura order
// from row order. Its 210 zero bytes become 420 hex digits, and each of the 210 pairs turns into a
// letter and a space, giving 420 characters. The closing rebuild fills the full-text index from
// the rows above it.
inline constexpr char kQuranRows[] = R"sql(
insert into Table1 (id, Sura, Aya, SuraName_ar, SuraName_en, Quran_AR, Quran_en, Page, Tafsir1, Tafsir2, Nuzul,
                    Tafsir3, suraname_d, CompleteAya, sound) values
 (1, 1, 1, 'الفاتحة', 'Al-Fatiha', 'بسم الله الرحمن الرحيم', 'In the name of Allah', 1,
  'تفسير (البسملة) هنا', 't2', 'n', 't3', 'سورة الفاتحة', 'بسم الله الرحمن الرحيم', 'http://a/Alafasy_64kbps/001001.mp3'),
 (2, 1, 2, 'الفاتحة', 'Al-Fatiha', 'الحمد لله رب العالمين', 'Praise be to Allah', 1,
  'الحمد', 't2', 'n', 't3', 'سورة الفاتحة', 'الحمد لله رب العالمين', 'http://a/Alafasy_64kbps/001002.mp3'),
 (3, 2, 1, 'البقرة', 'Al-Baqara', 'الم', 'Alif Lam Mim', 2,
  'حروف', 't2', 'n', 't3', 'سورة البقرة', 'الم', 'http://a/Alafasy_64kbps/002001.mp3'),
 (4, 2, 255, 'البقرة', 'Al-Baqara', 'الله لا إله إلا هو الحي القيوم', 'Allah - there is no deity except Him', 42,
  'آية الكرسي', 't2', 'n', 't3', 'سورة البقرة', 'الله لا اله الا هو الحي القيوم', 'http://a/Alafasy_64kbps/002255.mp3'),
 (5, 3, 1, 'آل عمران', 'Al-''Imran', 'الم', 'Alif Lam Mim', 50,
  'حروف آل عمران', 't2', 'n', 't3', 'سورة آل عمران', 'الم', 'http://a/Alafasy_64kbps/003001.mp3'),
 (6, 55, 13, 'الرحمن', 'Ar-Rahman', 'فبأي آلاء ربكما تكذبان', 'Which of the favours', 532,
  'الأول', 't2', 'n', 't3', 'سورة الرحمن', 'فباي الاء ربكما تكذبان', 'http://a/Alafasy_64kbps/055013.mp3'),
 (7, 55, 16, 'الرحمن', 'Ar-Rahman', 'فبأي آلاء ربكما تكذبان', 'Which of the favours', 532,
  'الثاني', 't2', 'n', 't3', 'سورة الرحمن', 'فباي الاء ربكما تكذبان', 'http://a/Alafasy_64kbps/055016.mp3'),
 (8, 2, 282, 'البقرة', 'Al-Baqara', replace(hex(zeroblob(210)), '00', 'ب '), 'The verse of debt', 48,
  'الدين', 't2', 'n', 't3', 'سورة البقرة', 'طويلة', 'http://a/Alafasy_64kbps/002282.mp3');
insert into Table1_fts (Table1_fts) values ('rebuild');
)sql";

// The root is TOVIMO_SOURCE_DIR, or the working directory when that is unset. A schema that can't
// be read gives empty text, and the first insert then fails for want of its table.
inline std::string ReadSchema() {
  const char* source = std::getenv("TOVIMO_SOURCE_DIR");
  std::ifstream file(std::filesystem::path(source ? source : ".") / "data" / "schema.sql");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Writes the table into a new database file; the error text, empty on success.
inline std::string WriteQuranDatabase(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  if (sqlite3_open(file.string().c_str(), &raw) != SQLITE_OK) return "cannot create the database";
  const std::string script = ReadSchema() + kQuranRows;
  char* error = nullptr;
  const int rc = sqlite3_exec(raw, script.c_str(), nullptr, nullptr, &error);
  // SQLite allocates the error text, so it is copied here before being freed; freeing null does
  // nothing.
  std::string message = rc == SQLITE_OK ? "" : (error ? error : "failed");
  sqlite3_free(error);
  sqlite3_close(raw);
  return message;
}

class QuranFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tovimo-quran-") + test->test_suite_name() + "." + test->name() + "-" +
                       std::to_string(std::random_device{}());
    // A parameterised test has slashes in its name, which would split the folder into nested ones.
    for (char& c : name) c = c == '/' ? '_' : c;
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(WriteQuranDatabase(folder_ / "Tovimo.dll"), "");
    ASSERT_TRUE(connection_->Open((folder_ / "Tovimo.dll").wstring(), L""));
  }

  void TearDown() override {
    // Closed before the folder goes, since Windows normally refuses to delete an open file.
    connection_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The values of one column, by name or position, of every row a query returns.
  template <class Key>
  std::vector<std::wstring> Column(const db::Sql& sql, Key column) {
    db::Recordset rs;
    std::vector<std::wstring> values;
    // A query that fails to open gives the same empty list as one without rows.
    if (!rs.Open(sql, connection_.get(), db::CursorType::Static, db::LockType::ReadOnly)) return values;
    for (; !rs.Eof(); rs.MoveNext()) values.push_back(rs.Field(column).value_or(db::Value()).Text());
    return values;
  }

  std::filesystem::path folder_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
};

}  // namespace quran::testing
