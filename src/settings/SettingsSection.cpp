/*
 * Forwards reads and writes to a store with the program's application key and one fixed section
 * filled in.
 */
#include "settings/SettingsSection.h"

#include <utility>

#include "settings/SettingsTexts.h"

namespace settings {

SettingsSectionReader::SettingsSectionReader(const SettingsStore& store, std::wstring section)
    : reader_(store), section_(std::move(section)) {}

std::wstring SettingsSectionReader::Read(const std::wstring& key, const std::wstring& defaultValue) const {
    return reader_.Read(kApplicationKey, section_, key, defaultValue);
}

// The same store is kept twice: the base reads through a const reference and this class writes
// through its own. Neither owns it, so the store must outlive the section.
SettingsSection::SettingsSection(SettingsStore& store, std::wstring section)
    : SettingsSectionReader(store, std::move(section)), store_(store) {}

bool SettingsSection::Write(const std::wstring& key, const std::wstring& value) const {
    return store_.Write(kApplicationKey, Section(), key, value);
}

}  // namespace settings
