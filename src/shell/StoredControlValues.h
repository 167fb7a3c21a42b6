#pragma once
// The kept values of the main window's settings controls, starting from their design values; the panels that
// own the controls show and change them.
#include <map>

#include "shell/MainSettingsTransfer.h"

namespace shell {

class StoredControlValues : public MainSettingControls {
 public:
  StoredControlValues();
  int CheckValue(MainSetting control) override { return checks_[control]; }
  void SetCheckValue(MainSetting control, int value) override { checks_[control] = value; }
  bool OptionValue(MainSetting control) override { return options_[control]; }
  void SetOptionValue(MainSetting control, bool selected) override;
  std::int32_t IntegerValue(MainSetting control) override { return integers_[control]; }
  void SetIntegerValue(MainSetting control, std::int32_t value) override { integers_[control] = value; }
  std::wstring TextValue(MainSetting control) override { return texts_[control]; }
  void SetTextValue(MainSetting control, const std::wstring& value) override { texts_[control] = value; }

 private:
  std::map<MainSetting, int> checks_;
  std::map<MainSetting, bool> options_;
  std::map<MainSetting, std::int32_t> integers_;
  std::map<MainSetting, std::wstring> texts_;
};

}  // namespace shell
