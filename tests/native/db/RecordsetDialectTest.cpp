// The callers' SQL dialect, with every outside value bound, against the fixture database.
#include <vector>

#include "TextDatabaseFixture.h"
#include "db/Recordset.h"

namespace db::testing {
namespace {

// Starts at the current row and leaves the recordset past its last one, so a second call returns
// nothing. The column must exist, because the field is used without a check; "id" also finds a
// column named ID.
std::vector<std::int64_t> IdsUntilEof(Recordset& rs, const wchar_t* idColumn = L"id") {
  std::vector<std::int64_t> ids;
  for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Field(idColumn)->Int());
  return ids;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The ids are compared in order, not as a set.
struct DialectCase {
  const char* name;
  Sql sql;
  std::vector<std::int64_t> ids;
};

class DialectTest : public TextDatabaseFixture, public ::testing::WithParamInterface<DialectCase> {};

TEST_P(DialectTest, ReturnsTheRowsInOrder) {
  Recordset rs;
  ASSERT_TRUE(rs.Open(GetParam().sql, connection_.get()));
  EXPECT_EQ(IdsUntilEof(rs), GetParam().ids);
}

// A bound value stays one value: "x' or '1'='1" is compared whole and finds nothing, where pasted
// into the text it would match every row. Wildcards inside a value still work under like. Row 8
// has a null Word, so a comparison such as >= leaves it out and only "is null" finds it. The case
// over an index expects ids in table order, which holds through the rowid order added to the
// query.
const DialectCase kDialectCases[] = {
    {"QuoteInsideBoundValue", Sql(L"select * from TB3 where Word = ?").Bind(L"it's"), {2}},
    {"QuoteCannotWidenTheCondition", Sql(L"select * from TB3 where Word = ?").Bind(L"x' or '1'='1"), {}},
    {"LikeIgnoresCase", Query(L"SELECT * FROM tb3 WHERE WORD like ?", L"salam"), {1, 7}},
    {"PercentMatchesAnyRun", Query(L"select * from TB3 where Word like ?", L"%lam"), {1, 7}},
    {"PercentInsideValueIsWildcard", Query(L"select * from TB3 where Word like ?", L"5%"), {3}},
    {"UnderscoreMatchesOneCharacter", Query(L"select * from TB3 where Word like ?", L"a_b"), {4, 5}},
    {"ArabicSearchWord", Query(L"select * from TB3 where Word like ?", L"%لام%"), {6}},
    {"EqualityIgnoringCase", Query(L"select * from TB3 where Word = ? collate nocase", L"SaLaM"), {1, 7}},
    {"NumberBoundAsId", Query(L"Select * From Tb3 Where ID = ?", std::int64_t{3}), {3}},
    {"NamesInAnyCase", Query(L" select * from tB3 WHERE aNsWeR like ?", L"QUOTE"), {2}},
    {"NullWord", Sql(L"select * from TB3 where Word is null"), {8}},
    {"TableOrderWithoutOrderByEvenOverAnIndex", Query(L"select * from TB3 where Word >= ?", L""), {1, 2, 3, 4, 5, 6, 7}},
    {"OrderByDescending", Sql(L"select * from TB3 where ID < 4 order by ID desc"), {3, 2, 1}},
    {"OtherTableInTableOrder", Sql(L"Select * FROM Table1"), {1, 2, 3, 4, 5}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DialectTest, ::testing::ValuesIn(kDialectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A grouped query gets no rowid order, so its own order by decides. The expected names run
// opposite to their code-point order, so rows left in the order of the grouping column would fail
// here.
TEST_F(TextDatabaseFixture, GroupByWithMinInOrderOfTheSmallestValue) {
  Recordset rs;
  ASSERT_TRUE(rs.Open(Sql(L"select SuraName_ar, min(Sura) From Table1 group by SuraName_ar order by min(Sura)"),
                      connection_.get()));
  std::vector<std::wstring> names;
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Field(0)->Text());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"الفاتحة", L"البقرة", L"آل عمران"}));
}

// Execute takes the callers' "delete *" form too. The collation makes SALAM match rows 1 and 7,
// which leaves six of the eight.
TEST_F(TextDatabaseFixture, ExecuteDeleteStarFromRemovesOnlyTheMatchingRows) {
  EXPECT_TRUE(connection_->Execute(Query(L"delete * From Tb3 WHERE Word = ? collate nocase", L"SALAM")));
  Recordset rs;
  ASSERT_TRUE(rs.Open(Sql(L"select * from TB3"), connection_.get()));
  EXPECT_EQ(IdsUntilEof(rs), (std::vector<std::int64_t>{2, 3, 4, 5, 6, 8}));
}

// Refusal must come before anything runs: the first half of "delete from TB3; drop table TB3" is
// valid alone and would empty the table. SQLite treats an unbound ? as null, so the missing value
// would otherwise pass as a delete that matches nothing. The count of 8 at the end shows that no
// row was lost.
TEST_F(TextDatabaseFixture, ExecuteRefusesWhatIsNotOneWellFormedStatement) {
  EXPECT_FALSE(connection_->Execute(Sql(L"delete * From NoSuchTable")));
  EXPECT_FALSE(connection_->Execute(Sql(L"delete from TB3; drop table TB3")));
  EXPECT_FALSE(connection_->Execute(Sql(L"delete from TB3 where ID = ?")));  // value missing
  EXPECT_FALSE(connection_->Execute(Query(L"delete from TB3", 1)));          // value left over
  Recordset rs;
  ASSERT_TRUE(rs.Open(Sql(L"select * from TB3"), connection_.get()));
  EXPECT_EQ(rs.RecordCount(), 8);
}

}  // namespace
}  // namespace db::testing
