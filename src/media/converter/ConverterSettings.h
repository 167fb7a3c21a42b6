#pragma once
// The converter window's thirteen stored values, "Op1" to "Op13" in section "Options" of the application
// "VarivizUV": their defaults, the order the window reads them in, and how the check and option states are
// written as text.

#include <array>
#include <optional>
#include <string>

#include "settings/SettingsStore.h"

namespace media {

inline constexpr int kConverterSettingCount = 13;
// Op1, Op2, Op3, Op7, Op8, Op4, Op5, Op6, Op9 to Op13: the order the window puts them into its controls.
inline constexpr std::array<int, kConverterSettingCount> kConverterSettingReadOrder = {1, 2,  3,  7,  8,  4, 5,
                                                                                       6, 9, 10, 11, 12, 13};

// The stored text of "Op<number>", or its default when the key is missing.
std::wstring ReadConverterSetting(const settings::SettingsStore& store, int number);
void WriteConverterSetting(settings::SettingsStore& store, int number, const std::wstring& text);

// A check box's state as "0" (clear) or "1" (ticked); a stored text that is neither changes nothing.
std::wstring CheckSettingText(bool ticked);
std::optional<bool> CheckSettingValue(const std::wstring& text);
// An option button's state as "True" or "False" (read in any letter case); any other text changes nothing.
std::wstring OptionSettingText(bool on);
std::optional<bool> OptionSettingValue(const std::wstring& text);

}  // namespace media
