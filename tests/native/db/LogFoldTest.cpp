// The write-ahead log stays small beside the searches: the window's saves keep it about kLogLimitBytes, a log held
// past its bound by reads is copied back by the last read to end so that the next save starts it over, and a read
// starting meanwhile waits for that.
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "TextDatabaseFixture.h"
#include "db/LogFold.h"
#include "db/Recordset.h"
#include "db/RowReader.h"

namespace db::testing {
namespace {

class LogFoldTest : public TextDatabaseFixture {
 protected:
  std::int64_t LogBytes() {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(folder_ / "Tovimo.dll-wal", missing);
    return missing ? 0 : static_cast<std::int64_t>(bytes);
  }
  // A save of about four pages.
  bool Save() {
    return connection_->Execute(Sql(L"insert into TB3 (Word, answer) values ('saved', hex(randomblob(8000)))"));
  }
  // Saves until the log file is past its bound; false when the saves failed or did not get there.
  bool SaveUntilTheLogIsHeld() {
    for (int k = 0; k < 2000; ++k) {
      if (!Save()) return false;
      if (LogBytes() > kLogHeldBytes) return true;
    }
    return false;
  }
  // Begins a read on reader (its first row), then saves until the log is past its bound, where the read holds it.
  bool HoldTheLogWithARead(Connection& reader, std::optional<RowReader>& rows) {
    if (!reader.OpenReadOnly(connection_->File())) return false;
    rows.emplace(reader, Sql(L"select * from TB3 order by rowid"));
    return rows->Next() && SaveUntilTheLogIsHeld();
  }
  std::int64_t Saved(Connection& connection) {
    Recordset rs;
    if (!rs.Open(Sql(L"select count(*) from TB3 where Word = 'saved'"), &connection, CursorType::Static,
                 LockType::ReadOnly))
      return -1;
    return rs.Field(0)->Int();
  }
};

// Without a bound the log's file kept the size of about a thousand pages (4 MB here) until the program closed.
TEST_F(LogFoldTest, SavesWithNoReadKeepTheLogAboutItsLimit) {
  std::int64_t largest = 0;
  for (int k = 0; k < 400; ++k) {
    ASSERT_TRUE(Save());
    largest = std::max(largest, LogBytes());
  }
  EXPECT_GT(largest, kLogLimitBytes / 2);
  EXPECT_LT(largest, kLogLimitBytes + kLogLimitBytes / 4);
  EXPECT_EQ(Saved(*connection_), 400);
}

TEST_F(LogFoldTest, TheLastReadToEndFoldsBackALogItHeldPastItsBound) {
  Connection first, second;
  ASSERT_TRUE(second.OpenReadOnly(connection_->File()));
  std::optional<RowReader> held;
  ASSERT_TRUE(HoldTheLogWithARead(first, held));
  const std::int64_t saved = Saved(*connection_);
  second.Close();
  EXPECT_GT(LogBytes(), kLogHeldBytes) << "folded while a read still held the log";
  int read = 1;
  while (held->Next()) ++read;
  EXPECT_EQ(read, 8) << "the read goes on over the rows as they stood when it began";
  held.reset();
  first.Close();
  ASSERT_TRUE(Save());
  EXPECT_LT(LogBytes(), kLogLimitBytes + kLogLimitBytes / 4) << "the save after the last read did not start it over";
  Connection after;
  ASSERT_TRUE(after.OpenReadOnly(connection_->File()));
  EXPECT_EQ(Saved(after), saved + 1);
}

// A read of another program's still holds the log when the program's last read ends: the fold copies the log back
// but cannot start it over, nor can the save after it, which grows it. A search then finds it held again and, with
// no other read in flight, folds it and starts it over. (Counted as folded until it shrank, which no save could make
// it do while searches overlapped, the log grew for as long as they went on.)
TEST_F(LogFoldTest, ALogThatGrowsAgainAfterAFoldIsHeldAgain) {
  Connection first;
  std::optional<RowReader> held;
  ASSERT_TRUE(HoldTheLogWithARead(first, held));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(Utf8Name(folder_ / "Tovimo.dll").c_str(), &other, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  const bool reading = sqlite3_exec(other, "begin; select count(*) from TB3", nullptr, nullptr, nullptr) == SQLITE_OK;
  held.reset();
  first.Close();
  const std::int64_t folded = LogBytes();
  const bool saved = Save();
  const std::int64_t grown = LogBytes();
  sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(reading);
  ASSERT_TRUE(saved);
  ASSERT_GT(grown, folded) << "the save started the log over beside the other program's read";
  Connection search;
  ASSERT_TRUE(search.OpenReadOnly(connection_->File()));
  RowReader rows(search, Sql(L"select * from TB3 order by rowid"));
  ASSERT_TRUE(rows.Next());
  ASSERT_TRUE(Save());
  EXPECT_LT(LogBytes(), kLogLimitBytes + kLogLimitBytes / 4) << "the log grew on beside the search";
}

TEST_F(LogFoldTest, AReadStartingWhileTheLogIsHeldWaitsForTheFold) {
  Connection held;
  std::optional<RowReader> rows;
  ASSERT_TRUE(HoldTheLogWithARead(held, rows));
  const std::int64_t saved = Saved(*connection_);
  std::atomic<bool> heldEnded{false}, startedAfterIt{false};
  std::atomic<std::int64_t> seen{-1};
  std::thread search([&, file = connection_->File()] {
    Connection own;
    own.OpenReadOnly(file);
    startedAfterIt = heldEnded.load();
    seen = Saved(own);
  });
  // The search meets the held log, whether it gets there before the read below ends or after.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  rows.reset();
  heldEnded = true;
  held.Close();
  search.join();
  EXPECT_TRUE(startedAfterIt.load()) << "the search read beside a log held past its bound";
  EXPECT_EQ(seen.load(), saved);
  ASSERT_TRUE(Save());
  EXPECT_LT(LogBytes(), kLogLimitBytes + kLogLimitBytes / 4);
}

}  // namespace
}  // namespace db::testing
