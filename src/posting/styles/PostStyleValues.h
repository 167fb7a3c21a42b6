#pragma once
// The values of the post style presets window and how they are kept in the settings store.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsStore.h"

namespace posting {

inline constexpr std::size_t kSizeBoxCount = 7;     // xpSpin1..xpSpin7
inline constexpr std::size_t kSwatchCount = 8;      // Picture1..Picture8 (Picture9 is fixed and not kept)
inline constexpr std::size_t kToggleCount = 15;     // Check1..Check15
inline constexpr std::size_t kPreviewCount = 3;     // text colours of Label1..Label3
inline constexpr std::int32_t kTafsirPassageColour = 255;  // Picture9: always red

// Arrays are indexed by the control's number less one (sizeBoxes[0] is xpSpin1).
struct PostStyleValues {
  std::array<std::wstring, kSizeBoxCount> sizeBoxes;
  std::array<std::int32_t, kSwatchCount> swatches;
  std::array<bool, kToggleCount> toggles;
  std::array<std::int32_t, kPreviewCount> previewColours;
  bool operator==(const PostStyleValues&) const = default;
};

// The values in force where nothing is stored.
PostStyleValues DefaultPostStyleValues();

// Numbers that do not read are skipped, leaving the default; the size boxes take their stored text as it is,
// and all seven read "10" while xpSpin3 has none.
PostStyleValues LoadPostStyleValues(const settings::SettingsStore& store);
// Every key is written; one that cannot be written is skipped.
void StorePostStyleValues(settings::SettingsStore& store, const PostStyleValues& values);

// The 33 keys in the order they are stored.
std::vector<std::wstring> PostStyleKeys();

// 8, 10 or 12 when the size text reads as that number; any other text sizes nothing.
std::optional<int> PostStyleSize(std::wstring_view sizeText);
// The preview labels take a size only from the exact texts "8", "10" and "12".
std::optional<int> PreviewSize(std::wstring_view sizeText);

}  // namespace posting
