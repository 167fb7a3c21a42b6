#pragma once
// The fixture database copied into a folder of the test's own, opened on the program's connection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <random>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace bible::testing {

inline std::filesystem::path FixtureDatabase() {
  const char* binary = std::getenv("TOVIMO_BINARY_DIR");
  return std::filesystem::path(binary ? binary : ".").parent_path() / "fixture" / "Tovimo.dll";
}

class BibleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tovimo-bible-") + test->test_suite_name() + "." + test->name() + "-" +
                       std::to_string(std::random_device{}());
    for (char& c : name) c = c == '/' ? '_' : c;
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::error_code error;
    ASSERT_TRUE(std::filesystem::copy_file(FixtureDatabase(), folder_ / "Tovimo.dll", error))
        << FixtureDatabase() << " is missing: run scripts/make-database --fixture";
    ASSERT_TRUE(connection_->Open((folder_ / "Tovimo.dll").wstring(), L""));
  }

  void TearDown() override {
    shared.Close();
    search.Close();
    connection_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  db::Connection& connection() { return *connection_; }

  std::filesystem::path folder_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
  db::Recordset shared, search;
};

}  // namespace bible::testing
