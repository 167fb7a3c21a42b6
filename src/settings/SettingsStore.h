#pragma once
// Per-user settings addressed by (application, section, key). Sections and keys ignore letter case;
// a missing key reads as the caller's default.

#include <memory>
#include <string>

namespace settings {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::wstring Read(const std::wstring& application, const std::wstring& section,
                              const std::wstring& key, const std::wstring& defaultValue) const = 0;
    // False when the store could not keep the value.
    virtual bool Write(const std::wstring& application, const std::wstring& section,
                       const std::wstring& key, const std::wstring& value) = 0;
};

// The one store every window reads and writes: the registry in the Windows build, memory natively,
// until UseSettingsStore puts another in its place.
SettingsStore& ProgramSettings();
void UseSettingsStore(std::unique_ptr<SettingsStore> store);

// The store ProgramSettings starts with; each build flavour supplies its own.
std::unique_ptr<SettingsStore> MakePlatformSettingsStore();

}  // namespace settings
