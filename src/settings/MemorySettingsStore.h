#pragma once
// A settings store held in memory: the native build's store and a stand-in for tests.

#include <map>
#include <string>
#include <tuple>

#include "settings/SettingsStore.h"

namespace settings {

class MemorySettingsStore : public SettingsStore {
public:
    std::wstring Read(const std::wstring& application, const std::wstring& section, const std::wstring& key,
                      const std::wstring& defaultValue) const override;
    bool Write(const std::wstring& application, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) override;

    // (application, section, key), each with its letter case folded.
    using Address = std::tuple<std::wstring, std::wstring, std::wstring>;

private:
    std::map<Address, std::wstring> values_;
};

}  // namespace settings
