// The trigram indexes find exactly the rows that the program's "like '%word%'" finds on the table itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FixtureDatabase.h"

namespace data_test {
namespace {

// Returns the first column of every row the query finds for the pattern, sorted. SQL that does not
// compile is recorded as a failure and gives an empty list, so the test fails even if both lists
// compared are empty.
std::vector<std::int64_t> RowIds(Database& db, const std::string& sql, const std::string& pattern) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.handle());
    return {};
  }
  // Binding the pattern lets a word with quotes, such as 'اقتباس', go in without escaping.
  sqlite3_bind_text(statement, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
  std::vector<std::int64_t> ids;
  while (sqlite3_step(statement) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(statement, 0));
  sqlite3_finalize(statement);
  // The index and the table may give their rows in different orders, and only the set of rows
  // matters.
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Names cannot be bound as parameters, so table and column are joined into the SQL. A "%" inside
// the word stays a wildcard: "50%" becomes "%50%%", which matches whatever "%50%" does, on both
// sides alike.
void ExpectSameRows(Database& db, const std::string& table, const std::string& column, const std::string& word) {
  const std::string pattern = "%" + word + "%";
  const auto expected = RowIds(db, "SELECT rowid FROM " + table + " WHERE " + column + " LIKE ?1", pattern);
  const auto found = RowIds(db, "SELECT rowid FROM " + table + "_fts WHERE " + column + " LIKE ?1", pattern);
  EXPECT_EQ(found, expected) << table << "." << column << " like " << pattern;
}

TEST(FullTextIndex, FindsWhatLikeFinds) {
  struct Case {
    std::string table, column, word;
    bool expectHits;
  } const cases[] = {
      {"Table1", "CompleteAya", "الرحمن", true},
      {"Table1", "CompleteAya", "لا", true},             // shorter than a trigram
      {"Table1", "CompleteAya", "غير موجود أبدا", false},
      {"vz", "kelv", "BEGOTTEN", true},                   // case folded like like
      {"vz", "VERSE", "التكوين 1:1", true},
      {"vz", "world", "Genesis", true},
      {"b1", "taraf", "'اقتباس'", true},
      {"b3", "taraf", "الحديث 2 من", true},
      {"c1", "NASS", "صلى الله عليه وسلم", true},
      {"c13", "NASS", "50%", true},
      {"bk", "NASS", "منقول", true},
      {"TB2", "DataDis", "100%", true},
      {"TB2", "DataDis", "شرطة_سفلية", true},             // "_" is a wildcard in both
      {"book11", "NASS", "مدرسه", true},
      {"book44", "NASS", "الصفحة 1", true},
      {"book100", "NASS", " كتب ", true},
  };
  Database db(FixturePath());
  for (const auto& c : cases) {
    ExpectSameRows(db, c.table, c.column, c.word);
    // Two empty results also count as the same rows, so this second check makes sure that the word
    // is really found, or really absent, as the case says.
    const auto hits = RowIds(db, "SELECT rowid FROM " + c.table + "_fts WHERE " + c.column + " LIKE ?1", "%" + c.word + "%");
    EXPECT_EQ(!hits.empty(), c.expectHits) << c.table << " " << c.word;
  }
}

// The articles are edited by the program: the index follows every add, change and delete.
TEST(FullTextIndex, FollowsArticleEdits) {
  // The edits need the private copy: the read-only connection would refuse them, and the other
  // tests rely on the file's rows.
  Database db(FixturePath(), Database::Mode::PrivateCopy);
  db.Execute("INSERT INTO TB2 (tname, gid, DataDis) VALUES ('جديدة', 1, 'كلمة_مضافة هنا')");
  db.Execute("UPDATE TB2 SET DataDis = 'كلمة_معدلة' WHERE id = 1");
  db.Execute("DELETE FROM TB2 WHERE id = 2");
  // Each word is compared between the index and the edited table, whether or not a row still holds
  // it.
  for (const char* word : {"كلمة_مضافة", "كلمة_معدلة", "شُبهة تجريبية", "ذات عنوان مكرر", "نص تجريبي"}) {
    ExpectSameRows(db, "TB2", "DataDis", word);
  }
  // The comparison above would pass if neither side held the new text, so this pins it to row 1,
  // the one updated.
  EXPECT_EQ(RowIds(db, "SELECT rowid FROM TB2_fts WHERE DataDis LIKE ?1", "%كلمة_معدلة%"),
            std::vector<std::int64_t>{1});
}

}  // namespace
}  // namespace data_test
