// Why the text database did not open or did not take a change: SQLite's first error, kept with its cause, and
// nothing of a refused change stored.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DatabaseErrorFixture.h"
#include "db/DbTexts.h"
#include "db/FailureMessages.h"
#include "db/Recordset.h"
#include "db/RowReader.h"

namespace db::testing {
namespace {

namespace fs = std::filesystem;

using DatabaseErrorTest = DatabaseErrorFixture;

struct OpenCase {
  const char* name;
  std::function<void(const fs::path& file)> prepare;
  FailureCause cause;
  int code;  // SQLite's primary code
};

TEST_F(DatabaseErrorTest, AFailedOpenKeepsSqlitesErrorAndItsCause) {
  const std::vector<OpenCase> cases = {
      {"missing", [](const fs::path& file) { fs::remove(file); }, FailureCause::Missing, SQLITE_CANTOPEN},
      {"not a database",
       [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << std::string(4096, 'x'); },
       FailureCause::NotADatabase, SQLITE_NOTADB},
      // The page size in the header: SQLite's own header, but no database it can read.
      {"corrupt header", [](const fs::path& file) { Overwrite(file, 16, std::string("\x00\x03", 2)); },
       FailureCause::Damaged, SQLITE_NOTADB},
      // The table of tables on the first page, past the header.
      {"damaged first page", [](const fs::path& file) { Overwrite(file, 100, std::string(40, '\xff')); },
       FailureCause::Damaged, SQLITE_CORRUPT},
  };
  connection_->Close();
  const fs::path kept = folder_ / "kept.dll";
  fs::copy_file(file_, kept);
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file_);  // mingw's copy refuses to overwrite
    fs::copy_file(kept, file_);
    c.prepare(file_);
    Connection connection;
    EXPECT_FALSE(connection.Open(File(), L"unused"));
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(connection.Error().cause, c.cause);
    EXPECT_EQ(connection.Error().code & 0xff, c.code);
    EXPECT_NE(connection.Error().message, sqlite3_errstr(SQLITE_OK));
    EXPECT_FALSE(connection.Error().message.empty());
    EXPECT_FALSE(connection.Execute(Sql(L"insert into TB3 (Word) values ('after')")));
    EXPECT_EQ(connection.Error().cause, c.cause) << "a change on the closed file keeps the open's error";
  }
  EXPECT_FALSE(fs::exists(folder_ / "Tovimo.dll-wal"));
}

// The file closed to the program, or the folder that holds it: either is no access, never a missing file.
TEST_F(DatabaseErrorTest, AFileTheProgramMayNotOpenIsToldAsNoAccess) {
  connection_->Close();
#ifdef _WIN32
  // Another program holding the file without sharing it. (Wine lets root into every folder: the folder's case is
  // the native test's.)
  HANDLE held = CreateFileW(File().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Connection connection;
  EXPECT_FALSE(connection.Open(File(), L"unused"));
  CloseHandle(held);
  EXPECT_EQ(connection.Error().cause, FailureCause::NoAccess);
  EXPECT_EQ(connection.Error().code & 0xff, SQLITE_CANTOPEN);
#else
  for (const fs::path& closed : {file_, folder_}) {
    SCOPED_TRACE(closed == file_ ? "file" : "folder");
    fs::permissions(closed, fs::perms::none);
    Connection connection;
    {
      AsOrdinaryUser nobody;
      if (nobody.Failed()) GTEST_SKIP() << "root who may not act as nobody opens every file";
      EXPECT_FALSE(connection.Open(File(), L"unused"));
    }
    fs::permissions(closed, fs::perms::all);
    EXPECT_EQ(connection.Error().cause, FailureCause::NoAccess);
    EXPECT_EQ(connection.Error().code & 0xff, SQLITE_CANTOPEN);
    EXPECT_EQ(CauseText(connection.Error()), kNoAccessCause);
  }
#endif
}

// A file the program may only read is read as before; every change says why it was refused, and the file keeps its
// rows. On Windows another program holds it and lets others only read it (Wine lets root write through a file's
// read-only mark); elsewhere the file is read-only.
TEST_F(DatabaseErrorTest, AFileTheProgramMayOnlyReadIsReadAndEachChangeIsToldReadOnly) {
  connection_->Close();
  const std::int64_t rows = Count("select count(*) from TB3");
#ifdef _WIN32
  HANDLE held = CreateFileW(File().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
#else
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#endif
  Connection connection;
  {
    AsOrdinaryUser nobody;
    if (nobody.Failed()) GTEST_SKIP() << "root who may not act as nobody writes every file";
    ASSERT_TRUE(connection.Open(File(), L"unused"));
    EXPECT_TRUE(connection.IsFileReadOnly());
    Recordset rs;
    ASSERT_TRUE(rs.Open(Sql(L"select * from TB3"), &connection));
    EXPECT_EQ(rs.RecordCount(), rows);
    EXPECT_FALSE(Insert(connection, L"alone"));
    EXPECT_EQ(connection.Error().cause, FailureCause::ReadOnly);
    EXPECT_FALSE(connection.ExecuteAsOne([&] { return Insert(connection, L"whole"); }));
    EXPECT_EQ(connection.Error().cause, FailureCause::ReadOnly);
    EXPECT_EQ(connection.Error().code & 0xff, SQLITE_READONLY);
    connection.Close();
  }
#ifdef _WIN32
  CloseHandle(held);
#endif
  EXPECT_EQ(Count("select count(*) from TB3"), rows);
  EXPECT_FALSE(connection_->IsFileReadOnly());
}

struct ChangeCase {
  const char* name;
  // Sets the obstacle up; connection is the one under test, opened on the file.
  std::function<void(const fs::path& file, Connection& connection)> obstruct;
  FailureCause cause;
  int code;
};

// A change of two statements meets the obstacle at its second (or at its start): the error kept is SQLite's first,
// never the rollback's "not an error" or "cannot rollback", and neither statement is stored.
TEST_F(DatabaseErrorTest, ARefusedChangeKeepsSqlitesFirstErrorAndStoresNothing) {
  sqlite3* other = nullptr;
  const std::vector<ChangeCase> cases = {
      // No page beyond those the file has: SQLite's stand-in for a full disk.
      {"disk full",
       [](const fs::path&, Connection& connection) {
         sqlite3_exec(connection.Handle(), "pragma max_page_count = 1", nullptr, nullptr, nullptr);
       },
       FailureCause::DiskFull, SQLITE_FULL},
      // Another program holds the write lock longer than a write waits.
      {"locked",
       [&other](const fs::path& file, Connection&) {
         sqlite3_open(Utf8Name(file).c_str(), &other);
         sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr);
       },
       FailureCause::Locked, SQLITE_BUSY},
  };
  const std::int64_t rows = Count("select count(*) from TB3");
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Connection connection;
    ASSERT_TRUE(connection.Open(File(), L"unused"));
    c.obstruct(file_, connection);
    const std::wstring large(1 << 16, L'x');  // more than a page: the disk full shows at the second statement
    EXPECT_FALSE(connection.ExecuteAsOne([&] {
      return Insert(connection, L"first") &&
             connection.Execute(Query(L"insert into TB3 (Word, answer) values ('second', ?)", large));
    }));
    EXPECT_EQ(connection.Error().cause, c.cause);
    EXPECT_EQ(connection.Error().code & 0xff, c.code);
    EXPECT_EQ(connection.Error().message, sqlite3_errstr(c.code));
    EXPECT_EQ(StoreFailedMessage(connection.Error()),
              std::wstring(kStoreFailedMessage) + L"\n" + CauseText(connection.Error()));
    if (other) {
      sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
      sqlite3_close(other);
      other = nullptr;
    }
    connection.Close();
    EXPECT_EQ(Count("select count(*) from TB3"), rows);
    EXPECT_EQ(Count("select count(*) from TB3 where answer = 'refused'"), 0);
  }
  EXPECT_TRUE(Insert(*connection_, L"after")) << "nothing is left locked";
  EXPECT_EQ(connection_->Error().code, SQLITE_OK);
}

// The table's page is damaged on the disk while the table of tables is whole: the file opens, and the change that
// reaches the table is refused, the first table's row with it.
TEST_F(DatabaseErrorTest, AChangeReachingADamagedPageIsToldDamagedAndStoresNothing) {
  connection_->Close();
  const std::int64_t offset = TableOffset();
  const std::int64_t verses = Count("select count(*) from Table1");
  ASSERT_GT(offset, 0);
  Overwrite(file_, offset, std::string(64, '\xff'));
  Connection connection;
  ASSERT_TRUE(connection.Open(File(), L"unused"));
  EXPECT_FALSE(connection.ExecuteAsOne([&] {
    return connection.Execute(Sql(L"insert into Table1 (Sura, aya) values (9, 9)")) && Insert(connection, L"damaged");
  }));
  EXPECT_EQ(connection.Error().cause, FailureCause::Damaged);
  EXPECT_EQ(connection.Error().code & 0xff, SQLITE_CORRUPT);
  connection.Close();
  EXPECT_EQ(Count("select count(*) from Table1"), verses);
}

// A folder that takes no files: the file opens for writing, but no journal can be made beside it.
TEST_F(DatabaseErrorTest, AReadOnlyFolderRefusesEachChangeAsReadOnly) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder's read-only mark keeps no file out";
#else
  connection_->Close();
  fs::permissions(file_, fs::perms::all);
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  AsOrdinaryUser nobody;
  if (nobody.Failed()) GTEST_SKIP() << "root who may not act as nobody writes in every folder";
  Connection connection;
  ASSERT_TRUE(connection.Open(File(), L"unused"));
  EXPECT_FALSE(connection.ExecuteAsOne([&] { return Insert(connection, L"folder"); }));
  EXPECT_EQ(connection.Error().cause, FailureCause::ReadOnly);
#endif
}

TEST_F(DatabaseErrorTest, OnlyReadsAfterAFailedOpenAreTold) {
  int told = 0;
  auto count = [&told] { ++told; };
  Connection failed;
  failed.onReadFailed = count;
  ASSERT_FALSE(failed.Open(WideName(folder_ / "absent" / "Tovimo.dll"), L"unused"));
  Recordset rs;
  EXPECT_FALSE(rs.Open(Sql(L"select * from TB3"), &failed));
  RowReader rows(failed, Sql(L"select * from TB3"));
  EXPECT_FALSE(rows.Next());
  EXPECT_EQ(told, 2);
  EXPECT_FALSE(Insert(failed, L"told by its caller"));
  EXPECT_FALSE(failed.ExecuteAsOne([&] { return Insert(failed, L"told by its caller"); }));
  EXPECT_EQ(told, 2);

  connection_->onReadFailed = count;
  EXPECT_TRUE(rs.Open(Sql(L"select * from TB3"), connection_.get()));
  Connection neverOpened;
  neverOpened.onReadFailed = count;
  EXPECT_FALSE(rs.Open(Sql(L"select * from TB3"), &neverOpened));
  EXPECT_EQ(told, 2);
}

// Each failure the person is told of leaves its line in the program's log, with SQLite's own message.
TEST_F(DatabaseErrorTest, EachFailureLeavesSqlitesMessageInTheLog) {
  LogHere();
  connection_->Close();
  fs::remove(file_);
  Connection missing;
  EXPECT_FALSE(missing.Open(File(), L"unused"));
  {
    std::ofstream(file_, std::ios::trunc) << std::string(4096, 'x');
  }
  Connection notADatabase;
  EXPECT_FALSE(notADatabase.Open(File(), L"unused"));

  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("failure in database: opening "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(missing.Error().message), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(notADatabase.Error().message), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("SQLite code 26"), std::string::npos) << lines[1];
}

TEST(FailureMessages, EachCauseIsToldInItsOwnWords) {
  const std::vector<std::pair<FailureCause, const wchar_t*>> causes = {
      {FailureCause::Missing, kMissingCause},   {FailureCause::NotADatabase, kNotADatabaseCause},
      {FailureCause::Damaged, kDamagedCause},   {FailureCause::NoAccess, kNoAccessCause},
      {FailureCause::ReadOnly, kReadOnlyCause}, {FailureCause::DiskFull, kDiskFullCause},
      {FailureCause::Locked, kLockedCause}};
  const std::wstring file = L"C:\\Tovimo\\Tovimo.dll";
  for (const auto& [cause, text] : causes) {
    const DatabaseError error{1, "sqlite's words", cause};
    EXPECT_EQ(CauseText(error), text);
    EXPECT_EQ(StoreFailedMessage(error), std::wstring(kStoreFailedMessage) + L"\n" + text);
    EXPECT_EQ(OpenFailedMessage(file, error),
              std::wstring(kOpenFailedMessage) + L"\n" + file + L"\n" + text + L"\n" + kNeededByMessage);
    EXPECT_EQ(NeedsDatabaseMessage(error), std::wstring(kNeedsDatabaseMessage) + L"\n" + text);
  }
  EXPECT_EQ(CauseText({1, "SQL logic error", FailureCause::Other}), std::wstring(kOtherCause) + L" SQL logic error");
  EXPECT_EQ(StoreFailedMessage({}), kStoreFailedMessage) << "a refusal SQLite did not report has no cause";
  EXPECT_EQ(ReadOnlyDatabaseMessage(file), std::wstring(kReadOnlyDatabaseMessage) + L"\n" + file + L"\n" +
                                               kReadOnlyMeansMessage);
}

}  // namespace
}  // namespace db::testing
