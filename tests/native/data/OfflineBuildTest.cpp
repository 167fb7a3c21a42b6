// The fixture builds from what is already fetched, without the network, and a second run keeps the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FixtureDatabase.h"

namespace data_test {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status;
  std::string output;
};

std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

RunResult RunBuilder(const fs::path& out) {
  const std::string source = std::getenv("TOVIMO_SOURCE_DIR");
  const std::string binary = std::getenv("TOVIMO_BINARY_DIR");
  // npm_config_offline makes any npm call fail fast; --offline keeps the builder from trying one at all.
  const std::string command = "npm_config_offline=true node " + Quoted(source + "/data/builder/main.mjs") +
                              " --fixture --offline --out " + Quoted(out.string()) + " --deps " +
                              Quoted(BuildRoot() + "/deps") + " --loader " +
                              Quoted(binary + "/data/tovimo_sqlload") + " 2>&1";
  RunResult result{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  result.status = pclose(pipe);
  return result;
}

TEST(OfflineBuild, FixtureBuildsOfflineAndIsReusedWhenNothingChanged) {
  const fs::path dir = fs::temp_directory_path() / ("tovimo-data-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path out = dir / "Tovimo.dll";

  const RunResult first = RunBuilder(out);
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_TRUE(fs::exists(out));
  {
    Database db(out.string());
    EXPECT_EQ(db.Integer("SELECT count(*) FROM Table1"), 6236);
  }
  const auto written = fs::last_write_time(out);

  const RunResult second = RunBuilder(out);
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("up to date"), std::string::npos) << second.output;
  EXPECT_EQ(fs::last_write_time(out), written);

  // A file whose stamp is gone is built again, without the log a program left beside the old one.
  fs::remove(out.string() + ".stamp");
  for (const char* leftover : {"-wal", "-shm"}) std::ofstream(out.string() + leftover) << "left by a program";
  const RunResult third = RunBuilder(out);
  EXPECT_EQ(third.status, 0) << third.output;
  EXPECT_NE(third.output.find("wrote"), std::string::npos) << third.output;
  EXPECT_FALSE(fs::exists(out.string() + "-wal"));
  EXPECT_FALSE(fs::exists(out.string() + "-shm"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace data_test
