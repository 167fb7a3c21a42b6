/*
 * Checks the pure formatting of log lines from a given time, so the results are exact. Each line
 * is the time, a blank, the text and CR LF, and texts are flattened and shortened so that one
 * entry stays one line of bounded length.
 */
#include <gtest/gtest.h>

#include <string>

#include "log/LogLine.h"

namespace tovimo::log {
namespace {

constexpr LocalTime kTime{2025, 3, 1, 14, 5, 9, 42};

TEST(LogLineTest, AFailureLineTellsTheTimeWhereAndWhat) {
  EXPECT_EQ(FailureLine(kTime, "button click \"بحث\"", "database is locked"),
            "2025-03-01 14:05:09.042 failure in button click \"بحث\": database is locked\r\n");
}

TEST(LogLineTest, ANoteLineTellsTheTimeAndTheText) {
  EXPECT_EQ(NoteLine({2024, 12, 31, 23, 59, 59, 999}, "Tovimo started, version 3.05"),
            "2024-12-31 23:59:59.999 Tovimo started, version 3.05\r\n");
}

// Every CR and every LF becomes its own blank, so "\r\n" leaves two and the closing "\r" leaves
// one before the real line end.
TEST(LogLineTest, LineBreaksInsideTheTextsBecomeBlanks) {
  EXPECT_EQ(FailureLine(kTime, "step\r\none", "first\nsecond\r"),
            "2025-03-01 14:05:09.042 failure in step  one: first second \r\n");
}

TEST(LogLineTest, ALongTextIsCutBetweenCharacters) {
  struct Case {
    std::string text;
    size_t keptBytes;
  };
  const std::string alef = "\xD8\xA7";  // two bytes
  const Case cases[] = {
      {std::string(kLongestText, 'a'), kLongestText},                     // at the limit: whole
      {std::string(kLongestText + 5, 'a'), kLongestText},                 // past it: cut at the limit
      {std::string(kLongestText - 1, 'a') + alef + "b", kLongestText - 1},  // the limit inside a character
  };
  for (const Case& c : cases) {
    const std::string line = NoteLine(kTime, c.text);
    // The time with its blank takes 24 bytes and the CR LF takes 2.
    const std::string text = line.substr(24, line.size() - 24 - 2);
    EXPECT_EQ(text, c.text.substr(0, c.keptBytes)) << c.text.size();
  }
}

}  // namespace
}  // namespace tovimo::log
