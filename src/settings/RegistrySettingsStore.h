#pragma once
// Settings in the registry: HKEY_CURRENT_USER\Software\<application>\<section>, one REG_SZ value per key.
// The registry itself ignores the letter case of key and value names.

#include "settings/SettingsStore.h"

namespace settings {

class RegistrySettingsStore : public SettingsStore {
public:
    std::wstring Read(const std::wstring& application, const std::wstring& section, const std::wstring& key,
                      const std::wstring& defaultValue) const override;
    bool Write(const std::wstring& application, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) override;
};

}  // namespace settings
