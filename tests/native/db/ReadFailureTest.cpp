// A read that SQLite cannot make on the open file (a damaged page) fails with its cause, leaves a line in the
// program's log and is told to whoever listens on the connection; the other tables read as before, and nothing
// stored is lost.
#include <functional>
#include <string>
#include <vector>

#include "DatabaseErrorFixture.h"
#include "db/Recordset.h"
#include "db/RowReader.h"

namespace db::testing {
namespace {

using ReadFailureTest = DatabaseErrorFixture;

struct ReadCase {
  const char* name;
  // True when the read found its rows.
  std::function<bool(Connection& connection)> read;
};

TEST_F(ReadFailureTest, AReadOverADamagedPageIsToldDamagedAndLogged) {
  connection_->Close();
  const std::int64_t offset = TableOffset();
  const std::int64_t verses = Count("select count(*) from Table1");
  ASSERT_GT(offset, 0);
  Overwrite(file_, offset, std::string(64, '\xff'));
  LogHere();
  Connection connection;
  int told = 0;
  connection.onReadFailed = [&told] { ++told; };
  ASSERT_TRUE(connection.Open(File(), L"unused")) << "the table of tables is whole";

  const std::vector<ReadCase> cases = {
      {"recordset", [](Connection& c) { return Recordset().Open(Sql(L"select * from TB3 order by Word"), &c); }},
      // A keyset's rows are read as they are visited.
      {"keyset",
       [](Connection& c) {
         Recordset rs;
         return rs.Open(Sql(L"select * from TB3"), &c, CursorType::Keyset) && rs.Field(L"Word").has_value();
       }},
      {"row reader",
       [](Connection& c) {
         RowReader rows(c, Sql(L"select Word, answer from TB3 where answer is not null"));
         while (rows.Next()) {
         }
         return rows.Done();
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int toldBefore = told;
    const std::size_t logged = LogLines().size();
    EXPECT_FALSE(c.read(connection));
    EXPECT_EQ(connection.Error().cause, FailureCause::Damaged);
    EXPECT_EQ(connection.Error().code & 0xff, SQLITE_CORRUPT);
    EXPECT_EQ(told, toldBefore + 1);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), logged + 1);
    EXPECT_NE(lines.back().find("failure in database: reading \"select "), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(connection.Error().message), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("SQLite code 11"), std::string::npos) << lines.back();
  }

  const int toldBefore = told;
  Recordset verseRows;
  ASSERT_TRUE(verseRows.Open(Sql(L"select * from Table1"), &connection));
  EXPECT_EQ(verseRows.RecordCount(), verses);
  EXPECT_EQ(told, toldBefore) << "a read that succeeds tells nothing";
  connection.Close();
  EXPECT_EQ(Count("select count(*) from Table1"), verses);
}

// A query SQLite refuses (a table the file lacks) is a failed read too, told with SQLite's own words.
TEST_F(ReadFailureTest, AQueryTheFileCannotAnswerIsToldWithSqlitesWords) {
  int told = 0;
  connection_->onReadFailed = [&told] { ++told; };
  Recordset rs;
  EXPECT_FALSE(rs.Open(Sql(L"select * from NoSuchTable"), connection_.get()));
  EXPECT_EQ(connection_->Error().cause, FailureCause::Other);
  EXPECT_NE(connection_->Error().message.find("NoSuchTable"), std::string::npos) << connection_->Error().message;
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace db::testing
