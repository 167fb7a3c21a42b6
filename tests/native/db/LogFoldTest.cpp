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
  ASSERT_TRUE(first.OpenReadOnly(connection_->File()));
  ASSERT_TRUE(second.OpenReadOnly(connection_->File()));
  std::optional<RowReader> held(std::in_place, first, Sql(L"select * from TB3 order by rowid"));
  ASSERT_TRUE(held->Next());
  ASSERT_TRUE(SaveUntilTheLogIsHeld());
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

TEST_F(LogFoldTest, AReadStartingWhileTheLogIsHeldWaitsForTheFold) {
  Connection held;
  ASSERT_TRUE(held.OpenReadOnly(connection_->File()));
  std::optional<RowReader> rows(std::in_place, held, Sql(L"select * from TB3 order by rowid"));
  ASSERT_TRUE(rows->Next());
  ASSERT_TRUE(SaveUntilTheLogIsHeld());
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
