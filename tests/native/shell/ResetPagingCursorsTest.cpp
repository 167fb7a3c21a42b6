// The start-up's paging recordsets open on their first rows, a second run puts moved ones back on their first
// rows, and the graded hadith recordset stays where its own paging left it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "QuranFixture.h"
#include "db/TextDatabase.h"
#include "shell/ResetPagingCursors.h"

namespace shell {
namespace {

// One database serves the whole suite: it is opened once and held in a static member, so open
// recordsets and their positions carry over from one test to the next. Each test therefore runs
// the reset itself before it relies on a position.
class ResetPagingCursorsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("tovimo-data-fall-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "Tovimo.dll";
    ASSERT_EQ(quran::testing::WriteQuranDatabase(file), "");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &raw), SQLITE_OK);
    // Two rows, so that a MoveNext from id 7 lands on id 9. They go in through a separate
    // connection, closed before the text database opens the file.
    ASSERT_EQ(sqlite3_exec(raw,
                           "insert into kormel (id, tafsir, ChapterNum, booknum) values "
                           "(7, 'first', 1, 1), (9, 'second', 1, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    database_ = std::make_unique<db::TextDatabase>(db::TextDatabasePath(folder.wstring()));
    ASSERT_TRUE(database_->Open(L""));
  }
  static void TearDownTestSuite() { database_.reset(); }

  static std::wstring Page() { return database_->quran.pages.Field(L"page")->Text(); }

  static inline std::unique_ptr<db::TextDatabase> database_;
  // Bound when each test's fixture object is built, which is after SetUpTestSuite has filled the
  // pointer.
  db::TextDatabase& database = *database_;
};

TEST_F(ResetPagingCursorsTest, BothRecordsetsOpenOnTheirFirstRowsAndTheGradedHadithStaysAsItWas) {
  // The graded recordset reads the same table and is moved off its first row beforehand, so a 9
  // after the reset shows that its position was left alone.
  ASSERT_TRUE(database.hadith.graded.Open(db::Sql(L"select * from kormel"), &database.connection()));
  database.hadith.graded.MoveNext();
  EXPECT_TRUE(ResetPagingCursors(database));
  EXPECT_EQ(database.hadith.graded.Field(L"id")->Text(), L"9");
  ASSERT_TRUE(database.quran.pages.IsOpen());
  EXPECT_EQ(Page(), L"1");
  EXPECT_EQ(database.quran.pages.RecordCount(), 6);
  ASSERT_TRUE(database.bible.commentary.IsOpen());
  EXPECT_EQ(database.bible.commentary.Field(L"id")->Text(), L"7");
}

TEST_F(ResetPagingCursorsTest, RunningAgainPutsTheMovedRecordsetsBackOnTheirFirstRows) {
  ResetPagingCursors(database);
  database.quran.pages.Move(3);
  database.bible.commentary.MoveNext();
  // Three rows on from the first is the fourth of the six, page 50. The assertion makes sure the
  // cursor really left page 1, without which the check after the reset would prove nothing.
  ASSERT_EQ(Page(), L"50");
  ResetPagingCursors(database);
  EXPECT_EQ(Page(), L"1");
  EXPECT_EQ(database.bible.commentary.Field(L"id")->Text(), L"7");
}

}  // namespace
}  // namespace shell
