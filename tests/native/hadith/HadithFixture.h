#pragma once
// The fixture database that scripts/make-database --fixture writes, opened through the database layer.
#include <gtest/gtest.h>

#include "../data/FixtureDatabase.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/Utf8.h"

namespace hadith::testing {

class HadithFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read-only: the tests only read, and the fixture is shared in place with the tests running beside them. A
    // connection that may write switches the file's log on opening and closing, and waits only briefly for a lock.
    ASSERT_TRUE(connection.OpenReadOnly(db::WideFromUtf8(data_test::FixturePath()))) << data_test::FixturePath();
  }
  db::Connection connection;
  db::Recordset recordset;
};

}  // namespace hadith::testing
