#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace tovimo::ui {

// Option buttons of which one at most is on. One handler serves the group and receives the option's index.
class OptionGroup {
 public:
  struct OptionArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::wstring text{};
  };

  OptionGroup();
  OptionGroup(const OptionGroup&) = delete;
  OptionGroup& operator=(const OptionGroup&) = delete;
  ~OptionGroup();

  // Adds an option button and returns its index.
  int Add(const OptionArgs& args);
  int Count() const { return static_cast<int>(options_.size()); }
  HWND OptionHwnd(int index) const;

  bool Value(int index) const;
  // Turning an option on turns the others off and runs onClick(index) once; an option already on runs
  // nothing. Turning an option off leaves the group with none on and runs nothing.
  void SetValue(int index, bool on);
  // The index of the option that is on, or -1.
  int Selected() const;

  std::function<void(int index)> onClick;

 private:
  class Option;
  void Choose(int index);
  std::vector<std::unique_ptr<Option>> options_;
};

}  // namespace tovimo::ui
