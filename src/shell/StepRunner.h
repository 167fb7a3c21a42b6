#pragma once
// Runs a fixed list of steps in order; a step that fails stops only itself and the next step runs.
#include <functional>
#include <string>
#include <vector>

namespace shell {

struct Step {
  std::string name;
  std::function<void()> run;  // an empty slot is skipped
};

// Returns the names of the steps that failed, in order.
std::vector<std::string> RunSteps(const std::vector<Step>& steps);

}  // namespace shell
