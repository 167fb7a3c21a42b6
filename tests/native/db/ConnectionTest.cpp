// Opening the text database: once, quietly, and never creating a file.
#include <fstream>

#include "TextDatabaseFixture.h"
#include "db/DbTexts.h"
#include "db/Recordset.h"

namespace db::testing {
namespace {

class ConnectionTest : public TextDatabaseFixture {
 protected:
  std::wstring FileIn(const std::filesystem::path& folder) { return TextDatabasePath(WideName(folder)); }
};

TEST_F(ConnectionTest, MissingFileLeavesItClosedAndCreatesNothing) {
  const auto empty = folder_ / "empty";
  std::filesystem::create_directories(empty);
  Connection connection;
  EXPECT_FALSE(connection.Open(FileIn(empty), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(empty / "Tovimo.dll"));
  EXPECT_FALSE(connection.Execute(Sql(L"select 1")));
  Recordset rs;
  EXPECT_FALSE(rs.Open(Sql(L"select 1"), &connection));
}

TEST_F(ConnectionTest, FileThatIsNoDatabaseLeavesItClosed) {
  const auto other = folder_ / "other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "Tovimo.dll") << "This is not a database file, it is plain text of some length.";
  Connection connection;
  EXPECT_FALSE(connection.Open(FileIn(other), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.IsOpen());
}

TEST_F(ConnectionTest, AFailedOpenIsNeverRetried) {
  Connection connection;
  ASSERT_FALSE(connection.Open(FileIn(folder_ / "absent"), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.Open(FileIn(folder_), kDefaultDatabasePassword));
  EXPECT_FALSE(connection.IsOpen());
}

TEST_F(ConnectionTest, ASecondOpenKeepsTheFirstConnection) {
  EXPECT_TRUE(connection_->Open(FileIn(folder_ / "absent"), kDefaultDatabasePassword));
  Recordset rs;
  EXPECT_TRUE(rs.Open(Sql(L"select * from TB3"), connection_.get()));
}

TEST(TextDatabasePath, JoinsTheProgramFolderAndTheFileName) {
#ifdef _WIN32
  EXPECT_EQ(TextDatabasePath(L"C:\\Tovimo"), L"C:\\Tovimo\\Tovimo.dll");
#else
  EXPECT_EQ(TextDatabasePath(L"/opt/tovimo"), L"/opt/tovimo/Tovimo.dll");
#endif
  EXPECT_EQ(TextDatabasePath(L"C:\\Tovimo\\"), L"C:\\Tovimo\\Tovimo.dll");
  EXPECT_EQ(TextDatabasePath(L"/opt/tovimo/"), L"/opt/tovimo/Tovimo.dll");
}

// The program-wide objects can be opened once per process, so this is the only test that touches them.
TEST_F(ConnectionTest, ProgramWideDatabaseAbsentAtStartUpStaysClosedForTheRun) {
  EXPECT_FALSE(OpenTextDatabase(WideName(folder_ / "absent"), kDefaultDatabasePassword));
  EXPECT_FALSE(TextDatabaseConnection().IsOpen());
  for (Recordset* rs : {&SharedRecordset(), &GradedHadithRecordset(), &BookPageRecordset(),
                        &BibleCommentaryRecordset(), &QuranPageRecordset(), &SearchRecordset()}) {
    EXPECT_FALSE(rs->Open(Sql(L"select * from TB3"), &TextDatabaseConnection()));
    EXPECT_TRUE(rs->Eof());
  }
  EXPECT_FALSE(OpenTextDatabase(WideName(folder_), kDefaultDatabasePassword));
  EXPECT_FALSE(SharedRecordset().Open(Sql(L"select * from TB3")));
  EXPECT_EQ(&SharedRecordset(), &SharedRecordset());
}

}  // namespace
}  // namespace db::testing
