#pragma once
// The fixture database, read in place or as a private copy that a test may change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FixtureDatabase.h"
#include "db/Connection.h"

namespace library::testing {

class LibraryFixture : public ::testing::Test {
 protected:
  // copy: a private copy in a folder of this process's own, so parallel runs never share it.
  void Open(bool copy) {
    std::filesystem::path file = data_test::FixturePath();
    if (copy) {
      folder_ = std::filesystem::temp_directory_path() / ("tovimo-library-" + std::to_string(getpid()));
      std::filesystem::create_directories(folder_);
      std::filesystem::copy_file(file, folder_ / "Tovimo.dll", std::filesystem::copy_options::overwrite_existing);
      file = folder_ / "Tovimo.dll";
    }
    // The shared fixture is opened read-only: a connection that may write switches the file's log on opening and
    // closing, under the tests reading it beside this one, and waits only briefly for a lock.
    ASSERT_TRUE(copy ? connection.Open(file.wstring(), L"") : connection.OpenReadOnly(file.wstring()));
  }
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  db::Connection connection;

 private:
  std::filesystem::path folder_;
};

}  // namespace library::testing
