#pragma once
// An open registry key that closes itself, and the raw value reads the registry class builds on.

#include <windows.h>

#include <optional>
#include <string>

#include "shell/registry/RegistryPath.h"

namespace shell {

class RegistryKey {
public:
    RegistryKey(const RegistryPath& path, REGSAM access);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    explicit operator bool() const { return key_ != nullptr; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

HKEY RootKey(RegistryRoot root);

// The longest value name the registry allows, in characters.
constexpr DWORD kMaxValueNameChars = 16383;

struct RawValue {
    DWORD type = REG_NONE;
    std::string bytes;
};
std::optional<RawValue> QueryRawValue(HKEY key, const std::wstring& name);

// The whole text of a REG_SZ or REG_EXPAND_SZ value, without its terminating zero.
std::optional<std::wstring> QueryText(HKEY key, const std::wstring& name);

}  // namespace shell
