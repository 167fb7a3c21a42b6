// Every table the program reads, with its columns in the order the readers rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureDatabase.h"

namespace data_test {
namespace {

// One expected table: TEST EveryTableHasItsColumnsInOrder compares columns with what the database
// reports, as whole vectors. A missing, added, renamed or moved column therefore fails the case.
struct TableCase {
  std::string table;
  std::vector<std::string> columns;
};

// Builds the expected schema in two steps: tables with a layout of their own are written out in
// the initializer, then numbered families that share one layout are appended by the loops at the
// end. A table is checked only if it is listed here, so a new one needs its entry.
std::vector<TableCase> Cases() {
  // These four layouts are shared by the families appended below; changing one changes the
  // expectation for each table of its family.
  const std::vector<std::string> hadith = {"id", "nu", "TNamed", "taraf"};
  const std::vector<std::string> kitab = {"nu", "gtext"};
  const std::vector<std::string> commentary = {"id", "charh"};
  const std::vector<std::string> graded = {"id", "NASS", "tak"};
  std::vector<TableCase> cases = {
      // Positions 2, 3 and 5 and 8 to 11 are read by number.
      {"Table1", {"id", "Sura", "Aya", "SuraName_ar", "SuraName_en", "Quran_AR", "Quran_en", "Page", "Tafsir1",
                  "Tafsir2", "Nuzul", "Tafsir3", "suraname_d", "CompleteAya", "sound"}},
      {"bible", {"booknum", "book", "ArabicName", "EnglishName", "Type"}},
      {"vz", {"booknum", "ChapterNum", "verseNum", "VERSE", "yasoiaa", "hiah", "sara", "engil", "kelv", "world"}},
      {"kormel", {"id", "booknum", "ChapterNum", "tafsir"}},
      {"biblecol", {"BibleCollectionID", "BibleCollection"}},
      {"biblecol2", {"BibleCollectionID", "booknum", "ChapterNum", "verseNum"}},
      {"c1", {"id", "NASS", "tak", "part", "Page"}},
      {"c2", {"id", "NASS", "tak", "part", "Page"}},
      {"c3", {"id", "NASS", "tak", "nu"}},
      {"c4", {"id", "NASS", "tak", "nu", "part", "Page"}},
      {"c5", {"id", "NASS", "tak", "nu", "taraf"}},
      {"bk", {"NASS", "masdare", "daraja", "nu", "mohadith", "rawi"}},
      {"TB1", {"id", "gid", "gtext"}},
      // The library search reads an article's title as the second column.
      {"TB2", {"id", "tname", "gid", "DataDis"}},
      {"book11", {"id", "NASS", "nu"}}, {"book22", {"id", "NASS"}}, {"book33", {"id", "NASS"}},
      {"book44", {"id", "NASS", "nu"}}, {"mnhag1", {"id", "NASS", "part", "Page"}}, {"ftawa2", {"id", "NASS"}},
      {"book77", {"id", "NASS", "nu"}}, {"book88", {"id", "NASS"}}, {"book99", {"id", "NASS"}},
      {"book100", {"id", "NASS"}},
      {"book1", {"lvl", "tit", "nu"}}, {"book2", {"lvl", "tit", "id"}}, {"book3", {"lvl", "tit", "id"}},
      {"book4", {"lvl", "tit", "nu"}}, {"mnhag", {"lvl", "tit", "id"}}, {"ftawa1", {"lvl", "tit", "id"}},
      {"book7", {"lvl", "tit", "nu"}}, {"book8", {"lvl", "tit", "id"}}, {"book9", {"lvl", "tit", "id"}},
      {"book10", {"lvl", "tit", "id"}},
      {"TB3", {"ID", "Word", "answer"}},
      {"TB4", {"id", "wordd", "answerr"}},
      {"TB5", {"id", "Namedd", "Data", "DataRec"}},
      {"TB6", {"ID", "gre", "gree"}},
      {"Tb7", {"ID", "DataRecd", "Namedd"}},
      {"Tb8", {"Redot"}}, {"Tb9", {"Bounce"}}, {"Tb10", {"friend"}}, {"Tb11", {"badword"}},
      {"azan1", {"country_ID", "nice"}},
      {"azan2", {"nice", "city_name", "Latitude", "Longitude", "tim"}},
  };
  // The second name is m1, not b2, so this family is listed by name instead of being counted up;
  // the next loop has the same gap, with mm1 in place of bb2.
  for (const char* table : {"b1", "m1", "b3", "b4", "b5", "b6", "b7", "b8", "b9"}) cases.push_back({table, hadith});
  for (const char* table : {"bb1", "mm1", "bb3", "bb4", "bb5", "bb6", "bb7", "bb8", "bb9"}) cases.push_back({table, kitab});
  for (int n = 1; n <= 7; ++n) cases.push_back({"ch" + std::to_string(n), commentary});
  // Starts at 6 because c1 to c5 carry extra columns and have their own entries above: n = 6 gives
  // c6, n = 14 gives c14.
  for (int n = 6; n <= 14; ++n) cases.push_back({"c" + std::to_string(n), graded});
  return cases;
}

TEST(DatabaseSchema, EveryTableHasItsColumnsInOrder) {
  Database db(FixturePath());
  for (const auto& c : Cases()) {
    // EXPECT lets the loop go on after a mismatch, so one run reports each differing table, named
    // by the streamed text.
    EXPECT_EQ(db.Columns(c.table), c.columns) << c.table;
  }
}

// Column and table names are matched without regard to case, as the callers spell them variously.
TEST(DatabaseSchema, NamesAndTextCompareWithoutRegardToCase) {
  Database db(FixturePath());
  EXPECT_EQ(db.Integer("SELECT count(*) FROM TABLE1 WHERE QURAN_en LIKE '%MERCIFUL%' AND aya = 1 AND sura = 1"), 1);
  // In SQLite, LIKE ignores the case of ASCII letters by default, but = does so only under a
  // collation such as NOCASE. This line and the next cover equality, the one above LIKE.
  EXPECT_EQ(db.Integer("SELECT count(*) FROM tb8 WHERE REDOT = 'TESTNICK1'"), 2);
  EXPECT_EQ(db.Integer("SELECT count(*) FROM bible WHERE book = 'gn' AND BookNum = 1"), 1);
}

// Ids handed out to new rows never repeat, and grow past the 16-bit range.
TEST(DatabaseSchema, AddedRowsTakeGrowingIds) {
  // The case inserts and deletes rows, hence the private copy mode.
  Database db(FixturePath(), Database::Mode::PrivateCopy);
  // 40000 lies above 32767, the largest signed 16-bit number.
  db.Execute("INSERT INTO TB3 (ID, Word, answer) VALUES (40000, 'w', 'a')");
  // With its highest row gone, numbering from the rows still present would hand out a lower id.
  db.Execute("DELETE FROM TB3 WHERE ID = 40000");
  db.Execute("INSERT INTO TB3 (Word, answer) VALUES ('w2', 'a2')");
  // 40000 + 1: the deleted id still counts as used.
  EXPECT_EQ(db.Integer("SELECT max(ID) FROM TB3"), 40001);
}

}  // namespace
}  // namespace data_test
