/*
 * Checks how a list of named steps is run: RunSteps calls them in order, goes on past one that
 * throws and returns the names of those that failed. StepsNeedingDatabase narrows a list to the
 * steps flagged for the database.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/StepRunner.h"

namespace shell {
namespace {

TEST(StepRunner, AFailingStepStopsOnlyItselfAndEmptySlotsAreSkipped) {
  std::vector<std::string> ran;
  // The tray step throws an int, which a handler for std::exception alone would let through. The
  // null step is neither run nor reported as failed.
  std::vector<Step> steps = {
      {"playlist", [&] { ran.push_back("playlist"); throw std::runtime_error("store gone"); }},
      {"later loader", nullptr},
      {"settings", [&] { ran.push_back("settings"); }},
      {"tray", [&] { ran.push_back("tray"); throw 42; }},
      {"last", [&] { ran.push_back("last"); }},
  };
  auto failed = RunSteps(steps);
  EXPECT_EQ(ran, (std::vector<std::string>{"playlist", "settings", "tray", "last"}));
  EXPECT_EQ(failed, (std::vector<std::string>{"playlist", "tray"}));
}

TEST(StepRunner, TheStepsNeedingTheDatabaseKeepTheirOrder) {
  std::vector<std::string> ran;
  auto step = [&](const char* name, bool needsDatabase) {
    return Step{name, [&ran, name] { ran.push_back(name); }, needsDatabase};
  };
  RunSteps(StepsNeedingDatabase({step("tray", false), step("suras", kNeedsDatabase), step("roots", false),
                                 step("topics", kNeedsDatabase), step("lists", kNeedsDatabase), step("settings", false)}));
  EXPECT_EQ(ran, (std::vector<std::string>{"suras", "topics", "lists"}));
}

}  // namespace
}  // namespace shell
