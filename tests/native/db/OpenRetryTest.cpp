// A start-up whose database could not be opened for a cause that passes (another program's lock, a missing
// file, a folder closed to the program) opens it at the first read or save once the cause has gone: nothing needs
// the program started again, and nothing stored is lost.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseErrorFixture.h"
#include "db/Recordset.h"

namespace db::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using OpenRetryTest = DatabaseErrorFixture;

// A single sleep may end a little before the moment asked for (a steady clock's sleep_until sleeps once, and
// Windows counts a sleep in whole milliseconds): the retry's spacing is checked against the same clock.
void SleepPast(Clock::time_point moment) {
  while (Clock::now() <= moment) std::this_thread::sleep_until(moment);
}

struct PassingCase {
  const char* name;
  // Sets the obstacle up; what it gives takes it away.
  std::function<std::function<void()>(const fs::path& file)> obstruct;
  FailureCause cause;
  // How long the obstacle lasts from its start, at the least.
  std::chrono::milliseconds held{0};
  bool asNobody = false;  // the program runs as an ordinary user (the folder's case)
};

TEST_F(OpenRetryTest, AnOpenThatFailedForACauseThatPassesOpensAtTheNextUseAfterIt) {
  const std::vector<PassingCase> cases = {
      // Another program holds the file's exclusive lock for 4 s, past the 2 s the open waits for it.
      {"locked",
       [](const fs::path& file) -> std::function<void()> {
         sqlite3* other = nullptr;
         sqlite3_open(Utf8Name(file).c_str(), &other);
         sqlite3_exec(other, "pragma journal_mode = delete; begin exclusive", nullptr, nullptr, nullptr);
         return [other] {
           sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
           sqlite3_close(other);
         };
       },
       FailureCause::Locked, std::chrono::seconds(4)},
      {"missing",
       [](const fs::path& file) -> std::function<void()> {
         const fs::path aside = file.parent_path() / "aside.dll";
         fs::rename(file, aside);
         return [file, aside] { fs::rename(aside, file); };
       },
       FailureCause::Missing},
#ifndef _WIN32
      {"folder without access",
       [](const fs::path& file) -> std::function<void()> {
         fs::permissions(file.parent_path(), fs::perms::none);
         return [folder = file.parent_path()] { fs::permissions(folder, fs::perms::all); };
       },
       FailureCause::NoAccess, {}, true},
#endif
  };
  connection_->Close();
  LogHere();
  const std::int64_t rows = Count("select count(*) from TB3");
  for (const PassingCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<AsOrdinaryUser> nobody;
    Connection connection;
    int told = 0, opened = 0;
    connection.onReadFailed = [&told] { ++told; };
    connection.onOpenedAgain = [&opened] { ++opened; };
    const auto start = Clock::now();
    std::function<void()> release = c.obstruct(file_);
    if (c.asNobody) {
      nobody.emplace();
      if (nobody->Failed()) {
        release();
        continue;  // root who may not act as nobody enters every folder
      }
    }
    EXPECT_FALSE(connection.Open(File(), L"unused"));
    EXPECT_EQ(connection.Error().cause, c.cause);
    const auto failed = Clock::now();
    // The reads that follow the failed try at once (the start-up's) are told, and do not try the file again.
    const std::size_t logged = LogLines().size();
    Recordset rs;
    for (int read = 0; read < 3; ++read) EXPECT_FALSE(rs.Open(Sql(L"select * from TB3"), &connection));
    EXPECT_EQ(told, 3);
    EXPECT_EQ(LogLines().size(), logged) << "tried again";

    SleepPast(start + c.held);
    nobody.reset();
    release();
    SleepPast(failed + kOpenRetrySpacing);
    ASSERT_TRUE(rs.Open(Sql(L"select * from TB3"), &connection));
    EXPECT_EQ(rs.RecordCount(), Count("select count(*) from TB3"));
    EXPECT_TRUE(connection.IsOpen());
    EXPECT_EQ(connection.Error().code, SQLITE_OK);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(connection.Execute(Sql(L"insert into TB3 (Word, answer) values ('retried', 'after')")));
    EXPECT_EQ(opened, 1);
    connection.Close();
  }
  EXPECT_EQ(Count("select count(*) from TB3 where answer = 'after'"), static_cast<std::int64_t>(cases.size()));
  EXPECT_EQ(Count("select count(*) from TB3"), rows + static_cast<std::int64_t>(cases.size()));
}

// A save is a use as a read is: a list entry added after the file came back is stored.
TEST_F(OpenRetryTest, ASaveOpensTheFileThatCameBack) {
  connection_->Close();
  const fs::path aside = folder_ / "aside.dll";
  fs::rename(file_, aside);
  Connection connection;
  ASSERT_FALSE(connection.Open(File(), L"unused"));
  const auto failed = Clock::now();
  fs::rename(aside, file_);
  SleepPast(failed + kOpenRetrySpacing);
  EXPECT_TRUE(connection.ExecuteAsOne([&] { return Insert(connection, L"came back"); }));
  connection.Close();
  EXPECT_EQ(Count("select count(*) from TB3 where Word = 'came back'"), 1);
}

// A file that is no database, or damaged, stays so until it is replaced while the program is closed: no use tries
// it again, and the cause stays the open's.
TEST_F(OpenRetryTest, AFileThatIsNoDatabaseIsNotTriedAgain) {
  connection_->Close();
  const fs::path kept = folder_ / "kept.dll";
  fs::copy_file(file_, kept);
  Overwrite(file_, 16, std::string("\x00\x03", 2));
  LogHere();
  Connection connection;
  ASSERT_FALSE(connection.Open(File(), L"unused"));
  const auto failed = Clock::now();
  fs::remove(file_);
  fs::copy_file(kept, file_);
  SleepPast(failed + kOpenRetrySpacing);
  Recordset rs;
  EXPECT_FALSE(rs.Open(Sql(L"select * from TB3"), &connection));
  EXPECT_FALSE(connection.Execute(Sql(L"insert into TB3 (Word) values ('not tried')")));
  EXPECT_EQ(connection.Error().cause, FailureCause::Damaged);
  EXPECT_EQ(LogLines().size(), 1u) << "the open alone";
}

}  // namespace
}  // namespace db::testing
