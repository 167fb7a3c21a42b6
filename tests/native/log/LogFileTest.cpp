/*
 * Checks a log file that is kept within a byte bound, first the pure trimming step and then the
 * file around it. Append adds a line at the end; when the result would pass the bound, the older
 * content is first cut down to the whole lines that NewestHalf keeps.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "log/LogFile.h"

namespace tovimo::log {
namespace {

// With a bound of 10 the last 5 bytes are "b\ncc\n", which start inside "bb", so only "cc\n"
// stays. With 12 the last 6 bytes start right at "bb" and that line is kept.
TEST(NewestHalfTest, KeepsTheNewestWholeLinesOfAtMostHalfTheBound) {
  struct Case {
    const char* text;
    std::uintmax_t bound;
    const char* kept;
  };
  const Case cases[] = {
      {"aa\nbb\ncc\n", 20, "aa\nbb\ncc\n"},  // within half the bound: all of it
      {"aa\nbb\ncc\n", 12, "bb\ncc\n"},      // half falls on a line's start
      {"aa\nbb\ncc\n", 10, "cc\n"},          // half falls inside a line: that line goes too
      {"aaaaaaaa\n", 10, ""},                // no whole line fits
      {"", 10, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NewestHalf(c.text, c.bound), c.kept) << c.text << " " << c.bound;
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("tovimo-logfile-" + std::to_string(getpid()));
    // Process numbers are reused, so a folder left by an earlier run could still hold a test.log.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Read() const {
    std::ifstream file(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path path() const { return folder_ / "test.log"; }

  std::filesystem::path folder_;
};

TEST_F(LogFileTest, LinesAreAddedAtTheEndOfTheFileMadeWhenMissing) {
  const LogFile file(path(), 100);
  EXPECT_TRUE(file.Append("one\r\n"));
  EXPECT_TRUE(file.Append("two\r\n"));
  EXPECT_EQ(Read(), "one\r\ntwo\r\n");
}

TEST_F(LogFileTest, ALineThatWouldPassTheBoundFirstDropsTheOldestHalf) {
  const LogFile file(path(), 40);
  for (const char* line : {"line 1\r\n", "line 2\r\n", "line 3\r\n", "line 4\r\n", "line 5\r\n"})
    EXPECT_TRUE(file.Append(line));
  EXPECT_EQ(Read().size(), 40u);  // exactly full
  EXPECT_TRUE(file.Append("line 6\r\n"));
  EXPECT_EQ(Read(), "line 4\r\nline 5\r\nline 6\r\n");
}

TEST_F(LogFileTest, AFileInAFolderThatCannotBeMadeIsRefused) {
  std::ofstream(folder_ / "plain") << "a file, no folder";
  EXPECT_FALSE(LogFile(folder_ / "plain" / "test.log", 100).Append("one\r\n"));
}

}  // namespace
}  // namespace tovimo::log
