#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/StepRunner.h"

namespace shell {
namespace {

TEST(StepRunner, AFailingStepStopsOnlyItselfAndEmptySlotsAreSkipped) {
  std::vector<std::string> ran;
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

}  // namespace
}  // namespace shell
