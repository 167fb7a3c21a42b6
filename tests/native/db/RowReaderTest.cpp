// A forward read of a query's rows, column by column, over the fixture database: the same rows and fields as a
// recordset over the same query.
#include <string>

#include "TextDatabaseFixture.h"
#include "db/Recordset.h"
#include "db/RowReader.h"

namespace db::testing {
namespace {

using RowReaderTest = TextDatabaseFixture;

// The pattern matches four fixture words, salam, a_b, axb and SALAM, because SQLite's like ignores
// ASCII case; the row whose Word is null does not match.
TEST_F(RowReaderTest, ReadsTheRowsAndFieldsARecordsetReads) {
  const Sql sql = Sql(L"select * from TB3 where Word like '%' || ? || '%' order by rowid").Bind(L"a");
  Recordset rs;
  ASSERT_TRUE(rs.Open(sql, connection_.get(), CursorType::Static, LockType::ReadOnly));
  RowReader rows(*connection_, sql);
  // Columns can be looked up before the first Next, and WORD finds Word whatever its case.
  const int id = rows.Column(L"id"), word = rows.Column(L"WORD");
  EXPECT_EQ(rows.Column(L"missing"), -1);
  int read = 0;
  // An opened recordset already stands on its first row while a RowReader reaches it through Next,
  // so Next is the condition and MoveNext the step.
  for (; rows.Next(); rs.MoveNext(), ++read) {
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rows.Field(id), *rs.Field(L"ID"));
    EXPECT_EQ(rows.Text(id), rs.Field(L"ID")->Text());
    EXPECT_EQ(rows.Text(word), rs.Field(L"Word")->Text());
    EXPECT_EQ(rows.Text(L"answer"), rs.Field(L"answer")->Text());
    EXPECT_EQ(rows.Text(L"missing"), L"");
    EXPECT_TRUE(rows.IsNull(L"missing"));
  }
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(read, rs.RecordCount());
  EXPECT_GT(read, 2);
  EXPECT_TRUE(rows.Done());
  EXPECT_FALSE(rows.Next());
}

// Indexes follow the select list: 0 is Word, 1 is answer. Text alone cannot tell null from empty,
// so IsNull is checked beside it.
TEST_F(RowReaderTest, ANullFieldReadsAsNullAndEmpty) {
  RowReader rows(*connection_, Sql(L"select Word, answer from TB3 where Word is null"));
  ASSERT_TRUE(rows.Next());
  EXPECT_TRUE(rows.IsNull(0));
  EXPECT_TRUE(rows.Field(0).IsNull());
  EXPECT_EQ(rows.Text(0), L"");
  EXPECT_FALSE(rows.IsNull(1));
  EXPECT_EQ(rows.Text(1), L"no word");
  EXPECT_FALSE(rows.Next());
  EXPECT_TRUE(rows.Done());
}

// Next returns false both at the end and on failure; Done is true only in the first case.
TEST_F(RowReaderTest, AQueryThatCannotRunGivesNoRowAndIsNotDone) {
  // No such table, a placeholder without its value, two statements.
  for (const wchar_t* text :
       {L"select * from NoSuchTable", L"select * from TB3 where Word = ?", L"select 1; select 2"}) {
    SCOPED_TRACE(::testing::Message() << Utf8FromWide(text));
    // The braces matter: with parentheses this would declare a function named sql.
    const Sql sql{std::wstring(text)};
    RowReader rows(*connection_, sql);
    EXPECT_FALSE(rows.Next());
    EXPECT_FALSE(rows.Done());
    EXPECT_EQ(rows.Column(L"Word"), -1);
  }
  Connection closed;
  RowReader rows(closed, Sql(L"select * from TB3"));
  EXPECT_FALSE(rows.Next());
  EXPECT_FALSE(rows.Done());
}

}  // namespace
}  // namespace db::testing
