// The window's connection and a search's read-only connection on one file: a read held open on the one never
// refuses a write on the other, nor do searches starting one after another beside the writes, and the
// read-only connections' mapped views share one bound.
#include <chrono>
#include <thread>

#include "TextDatabaseFixture.h"
#include "db/MapBudget.h"
#include "db/Recordset.h"
#include "db/RowReader.h"
#include "support/WriteBesideSearches.h"

namespace db::testing {
namespace {

using ConnectionPairTest = TextDatabaseFixture;

std::int64_t Number(Connection& connection, const wchar_t* sql) {
  Recordset rs;
  if (!rs.Open(Sql(std::wstring(sql)), &connection, CursorType::Static, LockType::ReadOnly) || rs.Eof()) return -1;
  return rs.Field(0)->Int();
}

TEST_F(ConnectionPairTest, WritesSucceedWhileAReaderStepsThroughATable) {
  Connection reader;
  ASSERT_TRUE(reader.OpenReadOnly(connection_->File()));
  RowReader rows(reader, Sql(L"select * from TB3 order by rowid"));
  ASSERT_TRUE(rows.Next());
  EXPECT_TRUE(connection_->Execute(Query(L"insert into TB3 (Word, answer) values (?, ?)", L"new", L"row")));
  EXPECT_TRUE(connection_->Execute(Query(L"update TB3 set answer = ? where Word = ?", L"changed", L"salam")));
  EXPECT_TRUE(connection_->Execute(Query(L"delete from TB3 where Word = ?", L"axb")));
  // The read goes on over the rows as they stood when it began.
  int read = 1;
  while (rows.Next()) ++read;
  EXPECT_TRUE(rows.Done());
  EXPECT_EQ(read, 8);
  EXPECT_EQ(Number(*connection_, L"select count(*) from TB3 where Word = 'new'"), 1);
  EXPECT_EQ(Number(reader, L"select count(*) from TB3 where answer = 'changed'"), 1);
}

// A search's connection starting its read right after a write takes the log's index lock for a moment to read
// its header again; the window's write of that moment waits for it instead of being refused.
TEST_F(ConnectionPairTest, NoWriteIsRefusedBesideSearchesStartingOneAfterAnother) {
  for (int workers : {1, 3, 6}) {
    const support::WriteProbe probe =
        support::WriteBesideSearches(*connection_, Query(L"select * from TB3 where answer like ?", L"%a%"), workers, 2000);
    EXPECT_EQ(probe.writes, 2000);
    EXPECT_EQ(probe.refused, 0) << "beside " << workers << " searches";
    EXPECT_GT(probe.searches, 0);
  }
}

TEST_F(ConnectionPairTest, ClosingLeavesTheFileAloneInItsRollbackJournal) {
  ASSERT_TRUE(connection_->Execute(Query(L"insert into TB3 (Word, answer) values (?, ?)", L"kept", L"row")));
  connection_->Close();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Tovimo.dll-wal"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Tovimo.dll-shm"));
  // A copy of the file alone holds the write.
  const auto copy = folder_ / "copy";
  std::filesystem::create_directories(copy);
  std::filesystem::copy_file(folder_ / "Tovimo.dll", copy / "Tovimo.dll");
  Connection reader;
  ASSERT_TRUE(reader.OpenReadOnly(TextDatabasePath(WideName(copy))));
  EXPECT_EQ(Number(reader, L"select count(*) from TB3 where Word = 'kept'"), 1);
  Recordset mode;
  ASSERT_TRUE(mode.Open(Sql(L"pragma journal_mode"), &reader, CursorType::Static, LockType::ReadOnly));
  EXPECT_EQ(mode.Field(0)->Text(), L"delete");
}

// Another program holding the file for a moment (as while it switches the journal on opening or closing) is
// waited out by the opening: a failed opening would leave the database closed for the whole run.
TEST_F(ConnectionPairTest, AnOpeningWaitsOutAnotherProgramHoldingTheFileForAMoment) {
  const std::wstring file = connection_->File();
  connection_->Close();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Utf8FromWide(file).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
  });
  Connection opened;
  EXPECT_TRUE(opened.Open(file, L"unused"));
  release.join();
  sqlite3_close(other);
  EXPECT_TRUE(opened.Execute(Query(L"insert into TB3 (Word, answer) values (?, ?)", L"after", L"wait")));
}

TEST(MapBudget, GrantsWhatIsLeftOfTheBoundAndTakesItBack) {
  const std::int64_t whole = ReserveMapping(kMappedBytesBound + 1);
  EXPECT_EQ(whole, kMappedBytesBound);
  EXPECT_EQ(ReserveMapping(4096), 0);
  ReleaseMapping(whole);
  const std::int64_t most = ReserveMapping(kMappedBytesBound - 4096);
  EXPECT_EQ(ReserveMapping(-1), 0);
  EXPECT_EQ(ReserveMapping(8192), 4096);
  ReleaseMapping(4096);
  ReleaseMapping(most);
}

TEST_F(ConnectionPairTest, NestedReadersMapWithinTheBoundAndGiveItBackOnClosing) {
  const std::int64_t size = Number(*connection_, L"pragma page_count") * Number(*connection_, L"pragma page_size");
  const std::int64_t held = ReserveMapping(kMappedBytesBound - size - size / 2);
  Connection first, second;
  ASSERT_TRUE(first.OpenReadOnly(connection_->File()));
  ASSERT_TRUE(second.OpenReadOnly(connection_->File()));
  EXPECT_EQ(Number(first, L"pragma mmap_size"), size);
  EXPECT_EQ(Number(second, L"pragma mmap_size"), size / 2);
  EXPECT_EQ(Number(second, L"select count(*) from TB3"), 8) << "a reader beyond the bound reads the file";
  first.Close();
  second.Close();
  EXPECT_EQ(ReserveMapping(size + size / 2), size + size / 2);
  ReleaseMapping(size + size / 2);
  ReleaseMapping(held);
}

}  // namespace
}  // namespace db::testing
