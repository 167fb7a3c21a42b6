#pragma once
// An option button; selecting one clears the others of its group.
#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace shell {

class OptionButton : public tovimo::ui::Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    tovimo::ui::Rect bounds;
    std::wstring text{};
    bool selected = false;
  };

  bool Create(const CreateArgs& args);
  // The buttons of one group; each lists all of them (itself included).
  void SetGroup(std::vector<OptionButton*> group) { group_ = std::move(group); }

  bool Value() const;
  // Selecting runs onClick once and clears the rest of the group; clearing runs nothing.
  void SetValue(bool selected);

  std::function<void()> onClick;

  bool OnCommand(WORD code) override;

 private:
  void Check(bool on);
  std::vector<OptionButton*> group_;
};

}  // namespace shell
