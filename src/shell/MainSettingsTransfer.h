#pragma once
// LoadMainSettings / SaveMainSettings over any store and any set of controls. Each key is its own step:
// a missing key, a text that does not convert, a refused value or a failing store affects only that key.
#include <cstdint>
#include <string>

#include "shell/MainSettingsKeys.h"
#include "settings/SettingsStore.h"

namespace shell {

// The controls' values as the settings see them; a setter runs the control's own change handling.
class MainSettingControls {
 public:
  virtual ~MainSettingControls() = default;
  virtual int CheckValue(MainSetting control) = 0;
  virtual void SetCheckValue(MainSetting control, int value) = 0;
  virtual bool OptionValue(MainSetting control) = 0;
  virtual void SetOptionValue(MainSetting control, bool selected) = 0;
  virtual std::int32_t IntegerValue(MainSetting control) = 0;  // sliders and colours
  virtual void SetIntegerValue(MainSetting control, std::int32_t value) = 0;
  virtual std::wstring TextValue(MainSetting control) = 0;  // texts, captions, spin texts, RTF
  virtual void SetTextValue(MainSetting control, const std::wstring& value) = 0;
};

void LoadMainSettings(settings::SettingsStore& store, MainSettingControls& controls);
void SaveMainSettings(settings::SettingsStore& store, MainSettingControls& controls);

}  // namespace shell
