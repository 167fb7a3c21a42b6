// Opening the text database: once, quietly, and never creating a file.
#include <fstream>
#include <stdexcept>

#include "TextDatabaseFixture.h"
#include "db/DbTexts.h"
#include "db/Recordset.h"

namespace db::testing {
namespace {

// Adds only a path helper to the fixture, whose folder_ holds a working database and whose
// connection_ is already open on it. The cases make subfolders of folder_ to get a missing or
// unusable file without touching that one.
class ConnectionTest : public TextDatabaseFixture {
 protected:
  // Only builds the path; neither the folder nor the file has to exist, which the cases with an
  // absent folder rely on.
  std::wstring FileIn(const std::filesystem::path& folder) { return TextDatabasePath(WideName(folder)); }
};

TEST_F(ConnectionTest, MissingFileLeavesItClosedAndCreatesNothing) {
  // The folder is made so that the file alone is missing; a database created by the opening would
  // then show up in it.
  const auto empty = folder_ / "empty";
  std::filesystem::create_directories(empty);
  Connection connection;
  EXPECT_FALSE(connection.Open(FileIn(empty), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(empty / "Tovimo.dll"));
  // A closed connection answers statements and recordsets with false, so callers need no check of
  // their own before each one.
  EXPECT_FALSE(connection.Execute(Sql(L"select 1")));
  Recordset rs;
  EXPECT_FALSE(rs.Open(Sql(L"select 1"), &connection));
}

TEST_F(ConnectionTest, FileThatIsNoDatabaseLeavesItClosed) {
  const auto other = folder_ / "other";
  std::filesystem::create_directories(other);
  // The temporary stream is closed at the end of this statement, so the text is on the disk before
  // the opening reads it.
  std::ofstream(other / "Tovimo.dll") << "This is not a database file, it is plain text of some length.";
  Connection connection;
  EXPECT_FALSE(connection.Open(FileIn(other), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.IsOpen());
}

// The reads and saves try a failed open again (OpenRetryTest), never another file.
TEST_F(ConnectionTest, ASecondOpenAfterAFailedOneChangesNothing) {
  Connection connection;
  ASSERT_FALSE(connection.Open(FileIn(folder_ / "absent"), kDefaultDatabasePassword));
  // This path leads to the working database, so the refusal comes from the remembered failure and
  // not from the file.
  EXPECT_FALSE(connection.Open(FileIn(folder_), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.IsOpen());
}

TEST_F(ConnectionTest, ASecondOpenKeepsTheFirstConnection) {
  // True although the path is absent: an open connection reports success without turning to the
  // new path. The query below shows that the first file is still served.
  EXPECT_TRUE(connection_->Open(FileIn(folder_ / "absent"), kDefaultDatabasePassword));
  Recordset rs;
  EXPECT_TRUE(rs.Open(Sql(L"select * from TB3"), connection_.get()));
}

TEST_F(ConnectionTest, AChangeOfSeveralStatementsIsKeptWholeOrNotAtAll) {
  // The answer 'whole' marks the rows of this case, so the count below leaves out those the
  // fixture brought.
  auto insert = [this](const wchar_t* word) {
    return connection_->Execute(Query(L"insert into TB3 (Word, answer) values (?, 'whole')", word));
  };
  EXPECT_TRUE(connection_->ExecuteAsOne([&] { return insert(L"first") && insert(L"second"); }));
  // The first statement succeeds and the second names an unknown column, so the row 'third' must
  // be taken back.
  EXPECT_FALSE(connection_->ExecuteAsOne(
      [&] { return insert(L"third") && connection_->Execute(Sql(L"insert into TB3 (NoSuchColumn) values (1)")); }));
  // No statement fails here; the false returned by the function is enough to undo the insert.
  EXPECT_FALSE(connection_->ExecuteAsOne([&] { return insert(L"fourth") && false; }));
  EXPECT_FALSE(connection_->ExecuteAsOne([&] {
    return connection_->ExecuteAsOne([&] { return insert(L"fifth"); });
  })) << "a change inside another is refused";
  Recordset rs;
  ASSERT_TRUE(rs.Open(Sql(L"select Word from TB3 where answer = 'whole' order by rowid"), connection_.get()));
  // Of five words tried, only first and second remain.
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(rs.Field(0)->Text(), L"first");
  EXPECT_TRUE(insert(L"after")) << "nothing is left open";

  Connection closed;
  bool ran = false;
  // The function would return true, since the assignment yields its value; the false therefore
  // comes from the closed connection, and ran shows that the function was never called.
  EXPECT_FALSE(closed.ExecuteAsOne([&] { return ran = true; }));
  EXPECT_FALSE(ran);
}

// A change that throws half way leaves neither its writes nor its transaction behind: the next change starts, and
// another connection's write is not locked out.
TEST_F(ConnectionTest, AChangeThatThrowsIsUndoneAndLaterSavesGoThrough) {
  // Takes the connection as a parameter because a second one writes further down.
  auto insert = [](Connection& connection, const wchar_t* word) {
    return connection.Execute(Query(L"insert into TB3 (Word, answer) values (?, 'thrown')", word));
  };
  // The return type is spelled out because a body without a return statement would be deduced as
  // void.
  EXPECT_THROW(connection_->ExecuteAsOne([&]() -> bool {
    insert(*connection_, L"half");
    throw std::runtime_error("the change failed half way");
  }),
               std::runtime_error);
  EXPECT_TRUE(connection_->ExecuteAsOne([&] { return insert(*connection_, L"next"); }));
  Connection other;
  ASSERT_TRUE(other.Open(connection_->File(), kDefaultDatabasePassword));
  // SQLite allows one writer at a time, so a transaction left open by the throw would block this
  // insert.
  EXPECT_TRUE(insert(other, L"beside"));
  Recordset rs;
  ASSERT_TRUE(rs.Open(Sql(L"select Word from TB3 where answer = 'thrown' order by rowid"), connection_.get()));
  // The two rows are next and beside; half was undone with its change.
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(rs.Field(0)->Text(), L"next");
}

TEST(TextDatabasePath, JoinsTheProgramFolderAndTheFileName) {
#ifdef _WIN32
  EXPECT_EQ(TextDatabasePath(L"C:\\Tovimo"), L"C:\\Tovimo\\Tovimo.dll");
#else
  EXPECT_EQ(TextDatabasePath(L"/opt/tovimo"), L"/opt/tovimo/Tovimo.dll");
#endif
  // A folder that already ends in a separator gets no second one, and both kinds of slash count as
  // such on either platform, so these two checks stand outside the #ifdef.
  EXPECT_EQ(TextDatabasePath(L"C:\\Tovimo\\"), L"C:\\Tovimo\\Tovimo.dll");
  EXPECT_EQ(TextDatabasePath(L"/opt/tovimo/"), L"/opt/tovimo/Tovimo.dll");
}

TEST_F(ConnectionTest, TextDatabaseAbsentAtStartUpOpensWhenReopened) {
  const auto later = folder_ / "later";
  std::filesystem::create_directories(later);
  TextDatabase database(FileIn(later));
  EXPECT_FALSE(database.Open(kDefaultDatabasePassword));
  EXPECT_FALSE(database.connection().IsOpen());
  for (Recordset* rs : database.Cursors()) {
    EXPECT_FALSE(rs->Open(Sql(L"select * from TB3"), &database.connection()));
    EXPECT_TRUE(rs->Eof());
  }
  std::filesystem::copy_file(folder_ / "Tovimo.dll", later / "Tovimo.dll");
  // The file is there now, yet Open still fails: as with a plain connection, it does not retry
  // after a failure. Reopen does.
  EXPECT_FALSE(database.Open(kDefaultDatabasePassword));
  EXPECT_FALSE(database.quran.rows.Open(Sql(L"select * from TB3"))) << "too soon after the failed try";

  EXPECT_TRUE(database.Reopen());
  for (Recordset* rs : database.Cursors()) {
    EXPECT_TRUE(rs->Open(Sql(L"select * from TB3"), &database.connection()));
    EXPECT_FALSE(rs->Eof());
  }
}

TEST_F(ConnectionTest, AReopenedDatabaseClosesEveryCursorAndServesThemAgain) {
  TextDatabase database(FileIn(folder_));
  ASSERT_TRUE(database.Open(kDefaultDatabasePassword));
  // Each cursor is open before the reopening, so the IsOpen check below proves that Reopen closed
  // it.
  for (Recordset* rs : database.Cursors()) ASSERT_TRUE(rs->Open(Sql(L"select * from TB3"), &database.connection()));
  const auto opening = database.Openings();
  ASSERT_TRUE(database.Reopen());
  EXPECT_NE(database.Openings(), opening);  // what was read from the first opening is read again
  for (Recordset* rs : database.Cursors()) {
    EXPECT_FALSE(rs->IsOpen());
    // The same Recordset objects are used again, so references to them held elsewhere stay usable
    // across a reopening, but their rows must be queried anew.
    EXPECT_TRUE(rs->Open(Sql(L"select * from TB3"), &database.connection()));
    EXPECT_FALSE(rs->Eof());
  }
}

}  // namespace
}  // namespace db::testing
