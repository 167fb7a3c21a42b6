/*
 * Runs each step inside its own try block and collects the names of those that threw, so no
 * exception from a step reaches the caller.
 */
#include "shell/StepRunner.h"

#include "log/Log.h"

namespace shell {

std::vector<std::string> RunSteps(const std::vector<Step>& steps) {
  std::vector<std::string> failed;
  for (const auto& step : steps) {
    if (!step.run) continue;
    try {
      step.run();
    } catch (...) {
      tovimo::log::CaughtFailure("step " + step.name);  // the next step runs
      failed.push_back(step.name);
    }
  }
  return failed;
}

std::vector<Step> StepsNeedingDatabase(std::vector<Step> steps) {
  // The list came by value, so erasing leaves the caller's list whole.
  std::erase_if(steps, [](const Step& step) { return !step.needsDatabase; });
  return steps;
}

}  // namespace shell
