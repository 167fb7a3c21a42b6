/*
 * Reads and writes the converter's choices as numbered texts in a settings store, and turns yes/no
 * values into text and back. Numbers start at 1; outside the range a read gives an empty text and
 * a write does nothing. Yes and no have two forms, 1 and 0 for checks, True and False for options.
 * A text that fits neither word of its form gives no value, which leaves the choice to the caller.
 */
#include "media/converter/ConverterSettings.h"

#include <cwctype>

#include "media/converter/ConverterTexts.h"

namespace media {
namespace {

constexpr wchar_t kTrue[] = L"True";
constexpr wchar_t kFalse[] = L"False";

// Op1 to Op13.
constexpr const wchar_t* kDefaults[kConverterSettingCount] = {
    kDefaultTarget, L"mpeg4", L"360", L"mp2", L"128", L"44100", L"29.97", L"320x240", L"0", L"0", kFalse, kTrue,
    L".avi"};

std::wstring Key(int number) { return L"Op" + std::to_wstring(number); }

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

}  // namespace

std::wstring ReadConverterSetting(const settings::SettingsStore& store, int number) {
  if (number < 1 || number > kConverterSettingCount) return {};
  // Number 3 uses the key Op3 and the default at index 2, "360".
  return store.Read(kConverterApplication, kConverterSection, Key(number), kDefaults[number - 1]);
}

void WriteConverterSetting(settings::SettingsStore& store, int number, const std::wstring& text) {
  if (number < 1 || number > kConverterSettingCount) return;
  store.Write(kConverterApplication, kConverterSection, Key(number), text);
}

std::wstring CheckSettingText(bool ticked) { return ticked ? L"1" : L"0"; }

std::optional<bool> CheckSettingValue(const std::wstring& text) {
  if (text == L"1") return true;
  if (text == L"0") return false;
  return std::nullopt;
}

std::wstring OptionSettingText(bool on) { return on ? kTrue : kFalse; }

std::optional<bool> OptionSettingValue(const std::wstring& text) {
  // Letter case does not matter here, so "true" and "TRUE" are accepted as well.
  if (SameIgnoringCase(text, kTrue)) return true;
  if (SameIgnoringCase(text, kFalse)) return false;
  return std::nullopt;
}

}  // namespace media
