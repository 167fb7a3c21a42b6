/*
 * Reads and writes text settings as values under the current user's Software key. Each call opens
 * the section's key, works on one value and closes the key again, so no handle is kept between
 * calls. A read that fails at some step gives the caller's default, while a failed write returns
 * false.
 */
#include "settings/RegistrySettingsStore.h"

#include <windows.h>

#include <vector>

namespace settings {

namespace {

std::wstring SectionPath(const std::wstring& application, const std::wstring& section) {
    return L"Software\\" + application + L'\\' + section;
}

}  // namespace

std::wstring RegistrySettingsStore::Read(const std::wstring& application, const std::wstring& section,
                                         const std::wstring& key, const std::wstring& defaultValue) const {
    HKEY sectionKey = nullptr;
    // Opened but not created, so reading a section that does not exist leaves no empty key behind.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(application, section).c_str(), 0, KEY_QUERY_VALUE,
                      &sectionKey) != ERROR_SUCCESS) {
        return defaultValue;
    }
    std::wstring result = defaultValue;
    DWORD type = 0, size = 0;
    // The value may change between the two queries; a second failure just gives the default.
    if (RegQueryValueExW(sectionKey, key.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ) {
        // size counts bytes, not characters: abc stored with its zero takes 8 bytes, so the buffer
        // gets 8 / 2 + 1 = 5 elements.
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(sectionKey, key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                             &size) == ERROR_SUCCESS &&
            type == REG_SZ) {
            // Stored data need not end in a zero; the extra element guarantees one.
            result.assign(buffer.data());
        }
    }
    RegCloseKey(sectionKey);
    return result;
}

bool RegistrySettingsStore::Write(const std::wstring& application, const std::wstring& section,
                                  const std::wstring& key, const std::wstring& value) {
    HKEY sectionKey = nullptr;
    // Opens the section's key or creates it, so the first write to a section needs no preparation.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath(application, section).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &sectionKey, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The length is in bytes and includes the closing zero: abc gives (3 + 1) * 2 = 8.
    auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    bool written = RegSetValueExW(sectionKey, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                  bytes) == ERROR_SUCCESS;
    RegCloseKey(sectionKey);
    return written;
}

}  // namespace settings
