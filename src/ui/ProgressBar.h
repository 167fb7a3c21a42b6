#pragma once

#include "ui/Control.h"

namespace tovimo::ui {

class ProgressBar : public Control {
 public:
  // The bar's range starts as 0 to 100.
  using CreateArgs = PlacedControlArgs;

  bool Create(const CreateArgs& args);
  int Value() const;
  void SetValue(int value);
  void SetRange(int min, int max);
};

}  // namespace tovimo::ui
