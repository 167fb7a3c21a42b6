/*
 * Keeps a set of radio buttons exclusive in code instead of leaving it to Windows. A click reaches
 * Option::OnCommand, which calls the same Choose that SetValue uses. The buttons themselves hold
 * the state, and Selected reads it back from them.
 */
#include "ui/OptionGroup.h"

#include "ui/Handler.h"

namespace tovimo::ui {

class OptionGroup::Option : public Control {
 public:
  Option(OptionGroup& group, int index) : group_(group), index_(index) {}
  bool Create(const OptionArgs& args) {
    // Not an automatic radio button: the group decides which option is on.
    DWORD group = index_ == 0 ? WS_GROUP : 0;
    return CreateWindowFor({L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON | group, 0, args.parent,
                            args.bounds, args.text});
  }
  bool On() const { return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void Put(bool on) { SendMessageW(hwnd_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
  bool OnCommand(WORD code) override {
    if (code != BN_CLICKED) return false;
    group_.Choose(index_);
    return true;
  }

 private:
  OptionGroup& group_;
  int index_;
};

// Defined here because destroying the vector's elements needs the complete Option class.
OptionGroup::OptionGroup() = default;
OptionGroup::~OptionGroup() = default;

int OptionGroup::Add(const OptionArgs& args) {
  int index = Count();
  auto option = std::make_unique<Option>(*this, index);
  // A button that fails to be created is not stored, so the next Add tries the same index again.
  if (!option->Create(args)) return -1;
  options_.push_back(std::move(option));
  return index;
}

HWND OptionGroup::OptionHwnd(int index) const {
  return index >= 0 && index < Count() ? options_[index]->hwnd() : nullptr;
}

bool OptionGroup::Value(int index) const { return index >= 0 && index < Count() && options_[index]->On(); }

int OptionGroup::Selected() const {
  for (int i = 0; i < Count(); ++i)
    if (options_[i]->On()) return i;
  return -1;
}

void OptionGroup::SetValue(int index, bool on) {
  if (index < 0 || index >= Count()) return;
  if (on) {
    Choose(index);
  } else {
    // This bypasses Choose, so no other button changes and no handler runs.
    options_[index]->Put(false);
  }
}

// Expects a valid index. All buttons are updated before the handler runs, so Selected already
// gives the new index inside it.
void OptionGroup::Choose(int index) {
  if (options_[index]->On()) return;
  for (int i = 0; i < Count(); ++i) options_[i]->Put(i == index);
  RunHandler({"option click", OptionHwnd(index), index}, onClick, index);
}

}  // namespace tovimo::ui
