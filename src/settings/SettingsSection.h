#pragma once
// One section of the program's own settings: the application key is fixed here, so a caller names only the
// section once and then its keys.

#include <string>

#include "settings/SettingsStore.h"

namespace settings {

class SettingsSectionReader {
public:
    SettingsSectionReader(const SettingsStore& store, std::wstring section);

    std::wstring Read(const std::wstring& key, const std::wstring& defaultValue = L"") const;

protected:
    const std::wstring& Section() const { return section_; }

private:
    const SettingsStore& reader_;
    std::wstring section_;
};

class SettingsSection : public SettingsSectionReader {
public:
    SettingsSection(SettingsStore& store, std::wstring section);

    // False when the store could not keep the value.
    bool Write(const std::wstring& key, const std::wstring& value) const;

private:
    SettingsStore& store_;
};

}  // namespace settings
