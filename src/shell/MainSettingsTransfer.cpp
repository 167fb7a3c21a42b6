/*
 * Moves the main settings between the store's texts and the window's controls. Loading reads a
 * key's text, decodes it by its kind and hands it to the matching setter; saving asks the matching
 * getter and encodes the value back. Both loops catch failures inside the loop, so one bad key
 * does not stop the rest.
 */
#include "shell/MainSettingsTransfer.h"

#include <string>

#include "log/Log.h"
#include "log/Utf8.h"
#include "settings/SettingsSection.h"
#include "shell/ShellTexts.h"
#include "settings/SettingsCodec.h"

namespace shell {
namespace {

// A text that does not decode as its kind yields no value, and the setter is then not called, so
// the control keeps what it had.
void LoadKey(settings::SettingsStore& store, MainSettingControls& controls, const MainSettingKey& key) {
  std::wstring text = settings::SettingsSection(store, key.section).Read(key.key);
  switch (key.kind) {
    case SettingKind::CheckBox:
      if (auto value = settings::DecodeCheckBox(text)) controls.SetCheckValue(key.control, *value);
      break;
    case SettingKind::OptionButton:
      if (auto value = settings::DecodeOption(text)) controls.SetOptionValue(key.control, *value);
      break;
    case SettingKind::Slider:
    case SettingKind::Colour:
      if (auto value = settings::DecodeInt32(text)) controls.SetIntegerValue(key.control, *value);
      break;
    case SettingKind::Text:
    case SettingKind::RichText:
      // Texts need no decoding and are passed on as read, even when empty.
      controls.SetTextValue(key.control, text);
      break;
  }
}

// The counterpart of LoadKey: each kind must be encoded in the form that its decoder there reads.
std::wstring EncodeKey(MainSettingControls& controls, const MainSettingKey& key) {
  switch (key.kind) {
    case SettingKind::CheckBox: return settings::EncodeInteger(controls.CheckValue(key.control));
    case SettingKind::OptionButton: return settings::EncodeOption(controls.OptionValue(key.control));
    case SettingKind::Slider:
    case SettingKind::Colour: return settings::EncodeInteger(controls.IntegerValue(key.control));
    case SettingKind::Text:
    case SettingKind::RichText: break;
  }
  // Text and RichText leave the switch and arrive here, where the control's text is stored
  // unchanged.
  return controls.TextValue(key.control);
}

}  // namespace

void LoadMainSettings(settings::SettingsStore& store, MainSettingControls& controls) {
  for (const auto& key : kMainSettingsLoadOrder) {
    try {
      LoadKey(store, controls, key);
    } catch (...) {
      // This key keeps the control's value; the next key is read.
      tovimo::log::CaughtFailure("loading the setting " + tovimo::log::Utf8(key.key));
    }
  }
}

void SaveMainSettings(settings::SettingsStore& store, MainSettingControls& controls) {
  for (MainSetting control : kMainSettingsSaveOrder) {
    try {
      // The lookup stands inside the try because KeyOf throws for a setting without an entry.
      const MainSettingKey& key = KeyOf(control);
      settings::SettingsSection(store, key.section).Write(key.key, EncodeKey(controls, key));
    } catch (...) {
      // Only this key is lost; the others are still written.
      tovimo::log::CaughtFailure("storing main setting " + std::to_string(static_cast<int>(control)));
    }
  }
}

}  // namespace shell
