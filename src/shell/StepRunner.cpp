#include "shell/StepRunner.h"

namespace shell {

std::vector<std::string> RunSteps(const std::vector<Step>& steps) {
  std::vector<std::string> failed;
  for (const auto& step : steps) {
    if (!step.run) continue;
    try {
      step.run();
    } catch (...) {
      failed.push_back(step.name);
    }
  }
  return failed;
}

}  // namespace shell
