// The project's own samples: placeholders that say so, the awkward values the readers must survive, and the
// structure (keys, levels, order) the features walk.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FixtureDatabase.h"

namespace data_test {
namespace {

// Quotes, "%" and "_" come back exactly as the samples wrote them.
TEST(Samples, QuotesAndWildcardsSurviveTheRoundTrip) {
  // Text reads the first row alone, so "ORDER BY rowid DESC" picks the sample at the end of its
  // table. In the SQL, 'it''s' is the word it's with its quote doubled.
  struct Case {
    std::string sql, expected;
  } const cases[] = {
      {"SELECT friend FROM Tb10 ORDER BY rowid DESC", "O'Friend"},
      {"SELECT badword FROM Tb11 ORDER BY rowid DESC", "100%"},
      {"SELECT Redot FROM Tb8 ORDER BY rowid DESC", "Test_Nick%"},
      {"SELECT DataDis FROM TB2 WHERE id = 5", "نص تجريبي فيه 'اقتباس' و100% وشرطة_سفلية."},
      {"SELECT answer FROM TB3 WHERE Word = 'it''s'", "reply with 'quotes' and 100%"},
      {"SELECT BibleCollection FROM biblecol WHERE BibleCollectionID = 3", "مجموعة 100% 'تجريبية'"},
  };
  Database db(FixturePath());
  // A missing row or a NULL gives nullopt, which equals no expected text, so it fails rather than
  // passing as empty.
  for (const auto& c : cases) EXPECT_EQ(db.Text(c.sql), c.expected) << c.sql;
}

// Religious text is never invented: every sample passage says it is a sample.
TEST(Samples, PassagesAreMarkedAsSamples) {
  // Each entry is "table.column", split at the dot below; a new column of sample passages is
  // covered by adding it here.
  const std::vector<std::string> columns = {
      "b1.taraf", "m1.taraf", "b3.taraf", "b9.taraf", "c1.NASS", "c5.NASS", "c7.NASS", "c13.NASS", "bk.NASS",
      "ch1.charh", "ch7.charh", "TB2.DataDis", "book11.NASS", "mnhag1.NASS", "book100.NASS", "kormel.tafsir",
      "vz.VERSE", "vz.hiah", "vz.world", "Table1.Tafsir1", "Table1.Nuzul", "TB5.DataRec", "TB6.gre"};
  Database db(FixturePath());
  for (const auto& qualified : columns) {
    const auto dot = qualified.find('.');
    const std::string table = qualified.substr(0, dot), column = qualified.substr(dot + 1);
    // Rows that are NULL, or hold nothing but this one word, are left out of both counts.
    const std::string from = " FROM " + table + " WHERE " + column + " IS NOT NULL AND " + column + " <> 'عرب'";
    // Without this check an empty table would pass, since it has no unmarked passage either.
    EXPECT_GT(db.Integer("SELECT count(*)" + from), 0) << qualified;
    // Counts passages with neither the Arabic nor the English mark. SQLite's LIKE ignores the case
    // of ASCII letters, so "Sample" is accepted as well as "sample".
    EXPECT_EQ(db.Integer("SELECT count(*)" + from + " AND " + column + " NOT LIKE '%تجريبي%' AND " + column +
                         " NOT LIKE '%sample%'"), 0) << qualified;
  }
}

// Each query gives one number, usually a count of the rows that show the awkward case, so a sample
// removed or added by mistake changes it. The expected 0s stand for things that must stay absent,
// such as rows in an empty collection. The NOT IN queries need an inner column without NULL: a
// single one there would leave no row matching and turn the expected 1 into 0.
TEST(Samples, HoldTheCasesTheReadersMustSurvive) {
  struct Case {
    // The description is printed only on failure, to say which case the samples have lost.
    std::string what, sql;
    std::int64_t expected;
  } const cases[] = {
      {"two kitabs share a number", "SELECT count(*) FROM bb1 WHERE nu = 2", 2},
      {"a hadith whose kitab is missing", "SELECT count(*) FROM b1 WHERE nu NOT IN (SELECT nu FROM bb1)", 1},
      {"a kitab without hadiths", "SELECT count(*) FROM bb1 WHERE nu NOT IN (SELECT nu FROM b1)", 1},
      {"a hadith without text", "SELECT count(*) FROM b1 WHERE taraf IS NULL", 1},
      {"a chapter without title", "SELECT count(*) FROM b1 WHERE TNamed IS NULL", 1},
      {"same-titled chapters", "SELECT count(*) FROM b1 WHERE TNamed = 'باب تجريبي مكرر'", 2},
      {"an id past 32767", "SELECT count(*) FROM b1 WHERE id > 32767", 1},
      {"an empty source collection", "SELECT count(*) FROM b8", 0},
      {"its empty kitab table", "SELECT count(*) FROM bb8", 0},
      {"an empty graded collection", "SELECT count(*) FROM c10", 0},
      {"a graded hadith without grade", "SELECT count(*) FROM c6 WHERE tak IS NULL", 1},
      {"a graded collection that starts at id 7", "SELECT id FROM c9 ORDER BY rowid LIMIT 1", 7},
      {"a b3 hadith its graded edition contains",
       "SELECT count(*) FROM b3 WHERE id = 1 AND EXISTS (SELECT 1 FROM c1 WHERE c1.nass LIKE '%' || b3.taraf || '%')", 1},
      {"a b3 hadith without grade",
       "SELECT count(*) FROM b3 WHERE id = 2 AND EXISTS (SELECT 1 FROM c1 WHERE c1.nass LIKE '%' || b3.taraf || '%')", 0},
      {"a bk row quoting the b1 collection", "SELECT count(*) FROM bk WHERE masdare = 'صحيح البخاري'", 1},
      {"a bk row without grader", "SELECT count(*) FROM bk WHERE mohadith = ''", 1},
      {"same-titled articles", "SELECT count(*) FROM TB2 WHERE tname = 'مقالة تجريبية مكررة'", 2},
      {"an article with a line break", "SELECT instr(DataDis, char(10)) > 0 FROM TB2 WHERE id = 1", 1},
      {"an article without text", "SELECT count(*) FROM TB2 WHERE DataDis IS NULL", 1},
      {"an article whose topic is missing", "SELECT count(*) FROM TB2 WHERE gid NOT IN (SELECT gid FROM TB1)", 1},
      {"a commentary entry number with a gap", "SELECT id FROM kormel ORDER BY id LIMIT 1 OFFSET 3", 5},
      {"the first saved-text category", "SELECT ID FROM Tb7 ORDER BY rowid LIMIT 1", 15},
      {"a saved text in two categories", "SELECT count(DISTINCT Namedd) FROM TB5 WHERE DataRec = 'نص تجريبي مكرر في فئتين.'", 2},
      {"a duplicated greeting", "SELECT count(*) FROM TB6 WHERE gre = 'مرحبا %u (نص تجريبي)'", 2},
      {"a verse of a collection that is gone", "SELECT count(*) FROM biblecol2 WHERE BibleCollectionID NOT IN (SELECT BibleCollectionID FROM biblecol)", 1},
      {"every Bible book", "SELECT count(*) FROM bible", 66},
      {"cities of Saudi Arabia", "SELECT count(*) FROM azan2 WHERE nice = 1", 4},
  };
  Database db(FixturePath());
  // Integer throws when a query gives no row, so a LIMIT query on a table that is too short ends
  // the test there instead of reporting a wrong number. A comparison such as "instr(...) > 0"
  // comes back as 1 when true.
  for (const auto& c : cases) EXPECT_EQ(db.Integer(c.sql), c.expected) << c.what;
}

// Table order is insertion order: a query without "order by" sees the rows as the samples list them.
TEST(Samples, TableOrderIsTheOrderOfInsertion) {
  Database db(FixturePath());
  // The list holds every row of b1, so a sample added to that table must be added here too, in its
  // place. The jump from 14 to 40000 is the id past 32767 that an earlier case counts.
  const std::vector<std::int64_t> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 40000};
  // The query leaves out "order by" on purpose: sorting by id would give this list whatever the
  // order of insertion.
  EXPECT_EQ(db.Integers("SELECT id FROM b1"), ids);
  // Two kitabs share number 2, and the one inserted second must come last.
  EXPECT_EQ(db.Texts("SELECT gtext FROM bb1 WHERE nu = 2").back(), "كتاب تجريبي ثان بالرقم نفسه");
}

// Every table of contents starts at level 1 and goes down at most one level at a time, so each heading has
// its parent before it.
TEST(Samples, ContentsLevelsNestWithoutGaps) {
  Database db(FixturePath());
  for (const char* table : {"book1", "book2", "book3", "book4", "mnhag", "ftawa1", "book7", "book8", "book9", "book10"}) {
    const auto levels = db.Integers(std::string("SELECT lvl FROM ") + table + " ORDER BY rowid");
    // Stops here on an empty table, since front would have nothing to read.
    ASSERT_FALSE(levels.empty()) << table;
    EXPECT_EQ(levels.front(), 1) << table;
    // A level may rise by one, stay, or fall by any amount: 1, 2, 3, 1 passes, while 1, 3 fails
    // because 3 is more than 1 + 1. Rows are taken by rowid, so this holds for the order in which
    // the headings were inserted.
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_LE(levels[i], levels[i - 1] + 1) << table << " row " << i;
  }
}

}  // namespace
}  // namespace data_test
