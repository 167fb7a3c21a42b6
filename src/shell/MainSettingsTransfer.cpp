#include "shell/MainSettingsTransfer.h"

#include "shell/ShellTexts.h"
#include "shell/settings/SettingsCodec.h"

namespace shell {
namespace {

void LoadKey(SettingsStore& store, MainSettingControls& controls, const MainSettingKey& key) {
  std::wstring text = store.Read(kApplicationTitle, key.section, key.key, L"");
  switch (key.kind) {
    case SettingKind::CheckBox:
      if (auto value = DecodeCheckBox(text)) controls.SetCheckValue(key.control, *value);
      break;
    case SettingKind::OptionButton:
      if (auto value = DecodeOption(text)) controls.SetOptionValue(key.control, *value);
      break;
    case SettingKind::Slider:
    case SettingKind::Colour:
      if (auto value = DecodeInt32(text)) controls.SetIntegerValue(key.control, *value);
      break;
    case SettingKind::Text:
    case SettingKind::RichText:
      controls.SetTextValue(key.control, text);
      break;
  }
}

std::wstring EncodeKey(MainSettingControls& controls, const MainSettingKey& key) {
  switch (key.kind) {
    case SettingKind::CheckBox: return EncodeInteger(controls.CheckValue(key.control));
    case SettingKind::OptionButton: return EncodeOption(controls.OptionValue(key.control));
    case SettingKind::Slider:
    case SettingKind::Colour: return EncodeInteger(controls.IntegerValue(key.control));
    case SettingKind::Text:
    case SettingKind::RichText: break;
  }
  return controls.TextValue(key.control);
}

}  // namespace

void LoadMainSettings(SettingsStore& store, MainSettingControls& controls) {
  for (const auto& key : kMainSettingsLoadOrder) {
    try {
      LoadKey(store, controls, key);
    } catch (...) {
      // This key keeps the control's value; the next key is read.
    }
  }
}

void SaveMainSettings(SettingsStore& store, MainSettingControls& controls) {
  for (MainSetting control : kMainSettingsSaveOrder) {
    try {
      const MainSettingKey& key = KeyOf(control);
      store.Write(kApplicationTitle, key.section, key.key, EncodeKey(controls, key));
    } catch (...) {
      // Only this key is lost; the others are still written.
    }
  }
}

}  // namespace shell
