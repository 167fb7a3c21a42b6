#pragma once
// Where a panel names the controls that hold the main settings; the settings are then read and written through
// those controls, so each control's own change handling runs.
#include "settings/MainSetting.h"

namespace tovimo::ui {

class CheckBox;
class ColorSwatch;
class Label;
class OptionGroup;
class RichTextBox;
class Slider;
class TextBox;

class SettingBinder {
 public:
  virtual void Bind(settings::MainSetting setting, CheckBox& control) = 0;
  // One option of a group: the setting is whether that option is selected.
  virtual void Bind(settings::MainSetting setting, OptionGroup& group, int index) = 0;
  virtual void Bind(settings::MainSetting setting, Slider& control) = 0;
  virtual void Bind(settings::MainSetting setting, ColorSwatch& control) = 0;
  virtual void Bind(settings::MainSetting setting, TextBox& control) = 0;
  virtual void Bind(settings::MainSetting setting, Label& control) = 0;
  virtual void Bind(settings::MainSetting setting, RichTextBox& control) = 0;

 protected:
  ~SettingBinder() = default;
};

}  // namespace tovimo::ui
