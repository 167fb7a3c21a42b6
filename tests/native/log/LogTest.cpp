/*
 * Checks the process-wide log from the outside: the tests write through its free functions and
 * read the file back. SetLogFolder chooses where the lines go and must come before the first one.
 * The fixture gives each test a fresh folder and resets the setting afterwards, since it would
 * otherwise carry over to the next test in the same process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "log/Log.h"

namespace tovimo::log {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder has two levels and neither exists after SetUp, so the first line written has to
    // create both. Cleaning up therefore removes the parent.
    folder_ = std::filesystem::temp_directory_path() / ("tovimo-log-" + std::to_string(getpid())) / "Tovimo";
    std::filesystem::remove_all(folder_.parent_path());
    SetLogFolder(folder_);
  }
  void TearDown() override {
    SetLogFolder({});
    std::filesystem::remove_all(folder_.parent_path());
  }
  std::vector<std::string> Lines() const {
    // Binary mode keeps the CR, and getline takes away only the LF, so each string still ends in
    // the CR that Text cuts off.
    std::ifstream file(LogFilePath(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path folder_;
};

// The text of a line after its time ("2025-03-01 14:05:09.042 "), without its CR.
std::string Text(const std::string& line) { return line.substr(24, line.size() - 25); }

TEST_F(LogTest, TheFileIsTovimoLogInTheFolderMadeOnTheFirstLine) {
  EXPECT_EQ(LogFilePath(), folder_ / "Tovimo.log");
  EXPECT_FALSE(std::filesystem::exists(folder_));
  Note("started");
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Text(Lines()[0]), "started");
}

// CaughtFailure is given no exception; it has to find the one being handled, so it must be called
// inside a catch block. A thrown int has no what(), hence the fixed text.
TEST_F(LogTest, ACaughtFailureIsToldByItsWhatOrAsUnknown) {
  try {
    throw std::runtime_error("no such table: b1");
  } catch (...) {
    CaughtFailure("hadith search");
  }
  try {
    throw 42;
  } catch (...) {
    CaughtFailure("bot step");
  }
  Failure("database", "disk I/O error");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Text(lines[0]), "failure in hadith search: no such table: b1");
  EXPECT_EQ(Text(lines[1]), "failure in bot step: unknown failure");
  EXPECT_EQ(Text(lines[2]), "failure in database: disk I/O error");
}

TEST_F(LogTest, APlaceInTheSourceIsToldByFileLineAndFunction) {
  // The place is captured once, so the line and function expected below are those passed on. The
  // log shows the file name without its directories.
  const std::source_location place = std::source_location::current();
  try {
    throw std::logic_error("empty nick");
  } catch (...) {
    CaughtFailureAt("bot step", place);
  }
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Text(Lines()[0]), "failure in bot step at LogTest.cpp:" + std::to_string(place.line()) + " (" +
                                  place.function_name() + "): empty nick");
}

TEST_F(LogTest, AFolderThatCannotBeWrittenLosesOnlyTheFile) {
  std::filesystem::create_directories(folder_.parent_path());
  std::ofstream(folder_.parent_path() / "plain") << "a file, no folder";
  // A plain file stands where a parent folder is needed, so creating the folder fails. An
  // exception from Note or Failure would fail the test.
  SetLogFolder(folder_.parent_path() / "plain" / "Tovimo");
  Note("nowhere to go");
  Failure("anywhere", "still no throw");
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "plain" / "Tovimo"));
}

TEST_F(LogTest, TheFileStaysWithinItsBound) {
  const std::string text(999, 'x');
  // Each line takes 999 + 26 = 1025 bytes in the file while the loop counts 999, so the bound is
  // certainly passed. Trimming to half loses less than one further line, and the new line makes up
  // for it, so the size stays above half.
  for (std::uintmax_t written = 0; written < kLogBoundBytes * 3 / 2; written += text.size()) Note(text);
  const std::uintmax_t size = std::filesystem::file_size(LogFilePath());
  EXPECT_LE(size, kLogBoundBytes);
  EXPECT_GT(size, kLogBoundBytes / 2);
  for (const std::string& line : Lines()) EXPECT_EQ(Text(line), text);  // whole lines only
}

TEST_F(LogTest, LinesFromManyThreadsStayWholeAndNoneIsLost) {
  constexpr int kThreads = 8, kLinesEach = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kLinesEach; ++i) Failure("worker " + std::to_string(t), "line " + std::to_string(i));
    });
  for (auto& thread : threads) thread.join();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLinesEach));
  std::vector<int> next(kThreads, 0);
  for (const std::string& line : lines) {
    int worker = -1, number = -1;
    ASSERT_EQ(std::sscanf(Text(line).c_str(), "failure in worker %d: line %d", &worker, &number), 2) << line;
    // Threads may interleave freely, but the numbers of one worker must rise by one from 0. A
    // lost, doubled or swapped line breaks that count.
    EXPECT_EQ(number, next[worker]++) << line;  // each thread's lines in its own order
  }
}

}  // namespace
}  // namespace tovimo::log
