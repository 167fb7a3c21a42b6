#pragma once
// A stand-in test whose features run on parts of the main window over a fresh copy of the fixture database, in
// a folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "support/StandInFixture.h"

class FixtureStandInTest : public StandInTest {
 protected:
  // The folder is named by folderPrefix and the test's name; the features' waits are measured with delayClock.
  explicit FixtureStandInTest(const std::string& folderPrefix,
                              tovimo::ui::DelayClock& delayClock = tovimo::ui::SteadyDelayClock())
      : fixture_(folderPrefix + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
        window(fields, fixture_.Database(), delayClock) {}

  void SetUp() override {
    StandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(fixture_.Copied()) << support::FixtureDatabasePath()
                                   << " is missing: run scripts/make-database --fixture";
  }

  // Before the window, so the folder goes after the window closes its database.
  support::FixtureFolder fixture_;
  support::FeatureWindow window;
};
