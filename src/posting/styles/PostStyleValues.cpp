/*
 * Loads, stores and interprets the preset values. Loading starts from the defaults and overlays
 * what the store holds; storing writes every value back under the same numbered keys. Sizes stay
 * text throughout, and the two size functions turn them into points only on use, one leniently for
 * posts and one strictly for previews.
 */
#include "posting/styles/PostStyleValues.h"

#include <cwchar>

#include "posting/styles/PostStyleTexts.h"
#include "settings/SettingsSection.h"
#include "settings/SettingsCodec.h"

namespace posting {
namespace {

// Colours are 0xBBGGRR, blue in the high byte, so red is 255 and 0x82F9C9 has red C9, green F9 and
// blue 82.
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kLightGreen = 0x82F9C9;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kDarkGreen = 0x004000;
constexpr std::size_t kTafsirSizeBox = 2;  // xpSpin3

// Turns an array index into a control number: index 0 with the swatch prefix gives form4.Picture1.
std::wstring Key(const wchar_t* prefix, std::size_t index) { return prefix + std::to_wstring(index + 1); }

std::wstring Read(const settings::SettingsStore& store, const std::wstring& key) {
  return settings::SettingsSectionReader(store, kPostStyleSection).Read(key);
}

void Write(settings::SettingsStore& store, const std::wstring& key, const std::wstring& value) {
  settings::SettingsSection(store, kPostStyleSection).Write(key, value);
}

// Strips blanks only, not tabs. For " 10 " the first kept index is 1 and the last 2, so the length
// is 2 - 1 + 1 = 2. The result points into the caller's text.
std::wstring_view Trimmed(std::wstring_view text) {
  const std::size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

PostStyleValues DefaultPostStyleValues() {
  PostStyleValues values;
  values.sizeBoxes.fill(kDefaultSizeText);
  values.swatches = {kLightGreen, kBlue, kRed, kBlue, kMagenta, kBlue, kDarkGreen, kRed};
  values.toggles.fill(false);
  values.previewColours = {kGreen, kBlue, kRed};
  return values;
}

// Swatches, preview colours and toggles each fall back to their own default, so one bad value does
// not disturb the others.
PostStyleValues LoadPostStyleValues(const settings::SettingsStore& store) {
  PostStyleValues values = DefaultPostStyleValues();
  for (std::size_t i = 0; i < kSwatchCount; ++i)
    values.swatches[i] = settings::DecodeInt32(Read(store, Key(kSwatchKeyPrefix, i))).value_or(values.swatches[i]);
  for (std::size_t i = 0; i < kPreviewCount; ++i)
    values.previewColours[i] =
        settings::DecodeInt32(Read(store, Key(kPreviewKeyPrefix, i))).value_or(values.previewColours[i]);
  // A toggle box is on or off: a greyed value reads as off.
  for (std::size_t i = 0; i < kToggleCount; ++i)
    if (const auto value = settings::DecodeCheckBox(Read(store, Key(kToggleKeyPrefix, i)))) values.toggles[i] = *value == 1;
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) values.sizeBoxes[i] = Read(store, Key(kSizeBoxKeyPrefix, i));
  // The tafsir box stands for the whole set: if it is empty, all seven become "10", even a stored
  // "12" in xpSpin1. When it has text, another empty box stays empty and sets no size.
  if (values.sizeBoxes[kTafsirSizeBox].empty()) values.sizeBoxes.fill(kDefaultSizeText);
  return values;
}

// Toggles are written as 1 or 0, matching the load, which takes only 1 as on.
void StorePostStyleValues(settings::SettingsStore& store, const PostStyleValues& values) {
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) Write(store, Key(kSizeBoxKeyPrefix, i), values.sizeBoxes[i]);
  for (std::size_t i = 0; i < kSwatchCount; ++i)
    Write(store, Key(kSwatchKeyPrefix, i), settings::EncodeInteger(values.swatches[i]));
  for (std::size_t i = 0; i < kToggleCount; ++i)
    Write(store, Key(kToggleKeyPrefix, i), settings::EncodeInteger(values.toggles[i] ? 1 : 0));
  for (std::size_t i = 0; i < kPreviewCount; ++i)
    Write(store, Key(kPreviewKeyPrefix, i), settings::EncodeInteger(values.previewColours[i]));
}

// Follows the order of StorePostStyleValues, 7 + 8 + 15 + 3 = 33 keys; a new kind of value must be
// added to both.
std::vector<std::wstring> PostStyleKeys() {
  std::vector<std::wstring> keys;
  for (std::size_t i = 0; i < kSizeBoxCount; ++i) keys.push_back(Key(kSizeBoxKeyPrefix, i));
  for (std::size_t i = 0; i < kSwatchCount; ++i) keys.push_back(Key(kSwatchKeyPrefix, i));
  for (std::size_t i = 0; i < kToggleCount; ++i) keys.push_back(Key(kToggleKeyPrefix, i));
  for (std::size_t i = 0; i < kPreviewCount; ++i) keys.push_back(Key(kPreviewKeyPrefix, i));
  return keys;
}

// Works on a copy because wcstod needs a terminated string and the view may not have one. " 010 "
// reads as 10, while "1.2.3", "1e1" and an empty text give none.
std::optional<int> PostStyleSize(std::wstring_view sizeText) {
  const std::wstring text(Trimmed(sizeText));
  // Plain decimal digits with at most one point; wcstod alone would also take exponents and hexadecimal.
  if (text.find_first_not_of(L"0123456789.") != std::wstring::npos || text.find_first_of(L"0123456789") == std::wstring::npos ||
      text.find(L'.') != text.rfind(L'.'))
    return std::nullopt;
  const double number = std::wcstod(text.c_str(), nullptr);
  // Comparing doubles exactly is sound here, as 8, 10 and 12 have exact representations.
  for (int size : {8, 10, 12})
    if (number == size) return size;
  return std::nullopt;
}

// Compares text, not value, so "010" sizes a post but leaves the preview alone.
std::optional<int> PreviewSize(std::wstring_view sizeText) {
  for (int size : {8, 10, 12})
    if (sizeText == std::to_wstring(size)) return size;
  return std::nullopt;
}

}  // namespace posting
