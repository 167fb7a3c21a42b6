/*
 * Checks how a version file is read and judged. ParseVersionFile takes the version and the link
 * out of the raw bytes, IsNewerVersion compares that version with the running one, and
 * IsOpenableDownloadLink decides whether a link qualifies.
 */
#include <gtest/gtest.h>

#include "shell/VersionFile.h"

namespace shell {
namespace {

struct VersionCase {
  const wchar_t* candidate;
  // Empty when the candidate does not read as a version, which is kept apart from false, not
  // newer.
  std::optional<bool> newer;
};

TEST(VersionFile, ComparesAgainstTheRunningVersionAsNumbers) {
  // The digits after the point count as a decimal fraction: 3.1 is newer than 3.05, and 3.050 is
  // equal to it and so not newer. A point needs digits on both sides, and a second point, a sign
  // or a comma gives no answer.
  const VersionCase cases[] = {
      {L"3.06", true},  {L"3.10", true},  {L"3.1", true},   {L"4.00", true},  {L"10", true},
      {L"3.05", false}, {L"3.050", false}, {L"3.01", false}, {L"3.00", false}, {L"2.99", false},
      {L"abcd", std::nullopt}, {L"", std::nullopt}, {L"3.", std::nullopt}, {L".5", std::nullopt},
      {L"3.0.6", std::nullopt}, {L"-3.1", std::nullopt}, {L"3,06", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNewerVersion(c.candidate, L"3.05"), c.newer) << c.candidate;
}

TEST(VersionFile, SplitsVersionAndLink) {
  auto file = ParseVersionFile("3.06\r\nhttps://host/setup.exe\r\n");
  EXPECT_EQ(file.version, L"3.06");
  EXPECT_EQ(file.link, L"https://host/setup.exe");

  auto bare = ParseVersionFile("3.10");
  EXPECT_EQ(bare.version, L"3.10");
  EXPECT_EQ(bare.link, L"");

  // Lines may end in LF alone, and what follows the link is ignored.
  auto unixEnds = ParseVersionFile("3.07\nhttps://a/b\nignored");
  EXPECT_EQ(unixEnds.version, L"3.07");
  EXPECT_EQ(unixEnds.link, L"https://a/b");
}

// However an editor saved it: a UTF-8 byte order mark, blank lines (with blanks or tabs in them) before the version.
TEST(VersionFile, ReadsPastAByteOrderMarkAndBlankLinesBeforeTheVersion) {
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows, so the 3 of the version would become part of it.
  const char* files[] = {"\xEF\xBB\xBF" "3.06\r\nhttps://host/setup.exe",
                         "\r\n\r\n3.06\r\nhttps://host/setup.exe\r\n",
                         "\n \t\n3.06\nhttps://host/setup.exe",
                         "\xEF\xBB\xBF" "\r\n3.06\r\n\r\nhttps://host/setup.exe"};
  for (const char* bytes : files) {
    const VersionFile file = ParseVersionFile(bytes);
    EXPECT_EQ(file.version, L"3.06") << bytes;
    EXPECT_EQ(file.link, L"https://host/setup.exe") << bytes;
  }
  for (const char* blank : {"", "\xEF\xBB\xBF", "\r\n\r\n", "\xEF\xBB\xBF \r\n"})
    EXPECT_EQ(ParseVersionFile(blank).version, L"") << blank;
  EXPECT_EQ(IsNewerVersion(ParseVersionFile("\xEF\xBB" "3.06").version, L"3.05"), std::nullopt)
      << "a mark cut short is no mark";
}

TEST(VersionFile, OnlyHttpsLinksAreOpenable) {
  EXPECT_TRUE(IsOpenableDownloadLink(L"https://host/setup.exe"));
  EXPECT_TRUE(IsOpenableDownloadLink(L"HTTPS://host/x"));
  // The scheme must open the text and have something after it; a space or a quote anywhere refuses
  // the link.
  for (const wchar_t* link : {L"http://host/setup.exe", L"file:///C:/Windows/system32/calc.exe", L"C:\\x.exe",
                              L"https://", L"", L"https://host/a b", L"https://host/\"x", L"cmd /c https://x"})
    EXPECT_FALSE(IsOpenableDownloadLink(link)) << link;
}

}  // namespace
}  // namespace shell
