#pragma once
// The main settings' view of the panels' real controls: each panel binds the controls that hold its settings,
// and writing a value goes through the control, so its own change handling runs.
#include <map>

#include "shell/MainSettingsTransfer.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/Label.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/SettingBinder.h"
#include "ui/Slider.h"
#include "ui/TextBox.h"

namespace shell {

class PanelSettingControls : public MainSettingControls, public tovimo::ui::SettingBinder {
 public:
  void Bind(MainSetting setting, tovimo::ui::CheckBox& control) override { checks_[setting] = &control; }
  void Bind(MainSetting setting, tovimo::ui::OptionGroup& group, int index) override {
    options_[setting] = {&group, index};
  }
  void Bind(MainSetting setting, tovimo::ui::Slider& control) override { sliders_[setting] = &control; }
  void Bind(MainSetting setting, tovimo::ui::ColorSwatch& control) override { colours_[setting] = &control; }
  void Bind(MainSetting setting, tovimo::ui::TextBox& control) override { textBoxes_[setting] = &control; }
  void Bind(MainSetting setting, tovimo::ui::Label& control) override { labels_[setting] = &control; }
  void Bind(MainSetting setting, tovimo::ui::RichTextBox& control) override { richBoxes_[setting] = &control; }

  // Each throws for a setting that no control of that kind holds, so the settings skip that key.
  int CheckValue(MainSetting setting) override;
  void SetCheckValue(MainSetting setting, int value) override;
  bool OptionValue(MainSetting setting) override;
  void SetOptionValue(MainSetting setting, bool selected) override;
  std::int32_t IntegerValue(MainSetting setting) override;
  void SetIntegerValue(MainSetting setting, std::int32_t value) override;
  std::wstring TextValue(MainSetting setting) override;
  void SetTextValue(MainSetting setting, const std::wstring& value) override;

 private:
  std::map<MainSetting, tovimo::ui::CheckBox*> checks_;
  struct Option {
    tovimo::ui::OptionGroup* group;
    int index;
  };
  std::map<MainSetting, Option> options_;
  std::map<MainSetting, tovimo::ui::Slider*> sliders_;
  std::map<MainSetting, tovimo::ui::ColorSwatch*> colours_;
  std::map<MainSetting, tovimo::ui::TextBox*> textBoxes_;
  std::map<MainSetting, tovimo::ui::Label*> labels_;
  std::map<MainSetting, tovimo::ui::RichTextBox*> richBoxes_;
};

}  // namespace shell
