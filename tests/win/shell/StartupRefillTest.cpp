// The refill of what the start-up fills from the database waits for the handler whose read opened the file to
// return, even while that handler waits with window events running, and runs once.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "shell/StartupRefill.h"
#include "ui/Delay.h"
#include "ui/Handler.h"

namespace shell {
namespace {

TEST(StartupRefillTest, RunsOnceAfterTheHandlerThatOpenedTheDatabaseHasReturned) {
  int refills = 0;
  StartupRefill refill([&] { ++refills; });
  int refillsDuringWait = -1;
  const std::function<void()> searchThatOpensTheFile = [&] {
    refill.DatabaseOpened();
    tovimo::ui::Delay(0.4);
    refillsDuringWait = refills;
  };
  tovimo::ui::RunHandler({"search click"}, searchThatOpensTheFile);
  EXPECT_EQ(refillsDuringWait, 0) << "refilled inside the handler's wait";
  tovimo::ui::Delay(0.3);
  EXPECT_EQ(refills, 1);

  refill.DatabaseOpened();
  tovimo::ui::Delay(0.3);
  EXPECT_EQ(refills, 1) << "refilled twice";
}

}  // namespace
}  // namespace shell
