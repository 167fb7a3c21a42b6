#pragma once
// The stored form of the main window's settings: each key's section, name, encoding and the orders in which
// they are read and written. Sections and keys live under the application title "Tovimo".
#include <array>

#include "settings/MainSetting.h"

namespace shell {

enum class SettingKind { CheckBox, OptionButton, Slider, Text, Colour, RichText };

using settings::MainSetting;

inline constexpr std::size_t kMainSettingCount = 38;

struct MainSettingKey {
  MainSetting control;
  const wchar_t* section;
  const wchar_t* key;
  SettingKind kind;
};

extern const std::array<MainSettingKey, kMainSettingCount> kMainSettingsLoadOrder;
extern const std::array<MainSetting, kMainSettingCount> kMainSettingsSaveOrder;

const MainSettingKey& KeyOf(MainSetting control);

}  // namespace shell
