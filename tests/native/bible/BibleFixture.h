/*
 * Gives each Bible test its own database, so that one test's changes never show in another. SetUp
 * names the folder after suite and test, and the tests hand the connection and the two recordsets
 * to the code they check.
 */
#pragma once
// The fixture database copied into a folder of the test's own, opened on the program's connection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "support/FixtureDatabase.h"

namespace bible::testing {

class BibleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fixture_.emplace(std::string("bible-") + test->test_suite_name() + "." + test->name());
    ASSERT_TRUE(fixture_->Copied()) << support::FixtureDatabasePath()
                                    << " is missing: run scripts/make-database --fixture";
    ASSERT_TRUE(connection_->Open(fixture_->Database().wstring(), L""));
  }

  void TearDown() override {
    // The order matters: recordsets close before the connection they read through, and the
    // connection lets go of the database file before its folder object ends.
    shared.Close();
    search.Close();
    connection_.reset();
    fixture_.reset();
  }

  db::Connection& connection() { return *connection_; }

  std::optional<support::FixtureFolder> fixture_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
  db::Recordset shared, search;
};

}  // namespace bible::testing
