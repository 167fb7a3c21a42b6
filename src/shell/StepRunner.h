#pragma once
// Runs a fixed list of steps in order; a step that fails stops only itself and the next step runs.
#include <functional>
#include <string>
#include <vector>

namespace shell {

struct Step {
  std::string name;
  std::function<void()> run;  // an empty slot is skipped
  // The step fills from the text database what the start-up shows (a list, a tree, a chooser's entry) or shows
  // what was filled: it runs again when the database opens only after the start-up could not open it.
  bool needsDatabase = false;
};

// Marks a step of the table as one that needs the database.
inline constexpr bool kNeedsDatabase = true;

// Returns the names of the steps that failed, in order.
std::vector<std::string> RunSteps(const std::vector<Step>& steps);

// The steps that need the database, in their order.
std::vector<Step> StepsNeedingDatabase(std::vector<Step> steps);

}  // namespace shell
