// Rewrites of the callers' SQL into SQLite's.
#include <gtest/gtest.h>

#include "db/Dialect.h"

namespace db {
namespace {

// Only a star that directly follows delete is dropped, whatever the case of the word. One run of
// the spaces around it goes with it, so "DELETE", two spaces, star, two spaces, "FROM" keeps two
// spaces. A star in a select list or a quoted value stays, and the rest of the text keeps its case
// and spacing.
TEST(Dialect, DeleteStarFromLosesTheStar) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  for (const Case& c : {Case{L"delete * From Tb4 WHERE wordd = ?", L"delete From Tb4 WHERE wordd = ?"},
                        Case{L"  DELETE  *  FROM tb6 where gre = ?", L"  DELETE  FROM tb6 where gre = ?"},
                        Case{L"delete from TB3", L"delete from TB3"},
                        Case{L"select * from TB3 where a = '*'", L"select * from TB3 where a = '*'"}}) {
    EXPECT_EQ(TranslateDialect(c.in), c.out);
  }
}

// Both rewrites start from the star: keyedSql keeps it and adds rowid as the last column,
// keysetSql puts rowid in its place. Each then ends in "order by rowid" unless the query already
// has an order of its own.
TEST(Dialect, SingleTableQueriesGetTheirKeyAndTableOrder) {
  struct Case {
    const wchar_t* in;
    const wchar_t* table;  // null: not recognised
    const wchar_t* keyed;
    const wchar_t* keyset = nullptr;
  };
  // Only an order by of the outer query counts: one inside a subquery, or the word 'order' as a
  // value, still gets the rowid order added. Joins, groups and unions are not recognised, as a row
  // of theirs need not stand for one row of one table.
  for (const Case& c : {
           Case{L"select * from TB3", L"TB3", L"select *, rowid from TB3 order by rowid", L"select rowid from TB3 order by rowid"},
           Case{L" Select * From  Tb7 WHERE ID = ?", L"Tb7", L" Select *, rowid From  Tb7 WHERE ID = ? order by rowid",
                L" Select rowid From  Tb7 WHERE ID = ? order by rowid"},
           Case{L"Select * FROM book11 order by id", L"book11", L"Select *, rowid FROM book11 order by id",
                L"Select rowid FROM book11 order by id"},
           Case{L"select * from [my table] where x like ?", L"[my table]",
                L"select *, rowid from [my table] where x like ? order by rowid",
                L"select rowid from [my table] where x like ? order by rowid"},
           Case{L"select * from t where a in (select b from u order by b)", L"t",
                L"select *, rowid from t where a in (select b from u order by b) order by rowid",
                L"select rowid from t where a in (select b from u order by b) order by rowid"},
           Case{L"select * from t where a = 'order'", L"t", L"select *, rowid from t where a = 'order' order by rowid",
                L"select rowid from t where a = 'order' order by rowid"},
           Case{L"select page, min(id) From Table1 group by page", nullptr, nullptr},
           Case{L"select * from a, b", nullptr, nullptr},
           Case{L"select * from a join b on a.x = b.x", nullptr, nullptr},
           Case{L"select * from a x", nullptr, nullptr},
           Case{L"select * from a group by b", nullptr, nullptr},
           Case{L"select * from a union select * from b", nullptr, nullptr},
           Case{L"delete from a", nullptr, nullptr},
       }) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.in)));
    const auto query = RecogniseSingleTableQuery(c.in);
    // The assertion also guards the lines below: past the continue, c.table is known not to be
    // null.
    ASSERT_EQ(query.has_value(), c.table != nullptr);
    if (!query) continue;
    EXPECT_EQ(query->table, c.table);
    EXPECT_EQ(query->keyedSql, c.keyed);
    EXPECT_EQ(query->keysetSql, c.keyset);
  }
}

}  // namespace
}  // namespace db
