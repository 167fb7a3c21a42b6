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
    ASSERT_TRUE(connection.Open(db::WideFromUtf8(data_test::FixturePath()), L"unused")) << data_test::FixturePath();
  }
  db::Connection connection;
  db::Recordset recordset;
};

}  // namespace hadith::testing
