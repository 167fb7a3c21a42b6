#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Form.h"

namespace tovimo::ui {

// Tabs, each with a page panel that holds its controls; only the chosen tab's page shows.
class Tab : public Control {
 public:
  using CreateArgs = PlacedControlArgs;

  bool Create(const CreateArgs& args);
  // Adds a tab; its page is the parent for that tab's controls.
  Form& AddPage(const std::wstring& caption);
  int Count() const { return static_cast<int>(pages_.size()); }
  Form& Page(int index) { return *pages_.at(static_cast<size_t>(index)); }

  int SelectedIndex() const;
  // Shows that tab's page and runs onSelectionChanged once when the tab changes.
  void SetSelectedIndex(int index);

  std::function<void()> onSelectionChanged;

  bool OnNotify(NMHDR* header, LRESULT* result) override;

 private:
  void ShowSelectedPage();
  Rect PageBounds() const;
  std::vector<std::unique_ptr<Form>> pages_;
};

}  // namespace tovimo::ui
