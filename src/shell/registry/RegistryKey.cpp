/*
 * Opens the key that a split path names and reads its values in two layers: QueryRawValue fetches
 * type and bytes, and QueryText turns those bytes into text. A root that maps to null, or a failed
 * open, leaves the key object empty, so callers test it before using its handle.
 */
#include "shell/registry/RegistryKey.h"

namespace shell {

HKEY RootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RegistryRoot::Users: return HKEY_USERS;
        case RegistryRoot::PerformanceData: return HKEY_PERFORMANCE_DATA;
        case RegistryRoot::CurrentConfig: return HKEY_CURRENT_CONFIG;
        case RegistryRoot::DynData: return HKEY_DYN_DATA;
        case RegistryRoot::None: break;
    }
    return nullptr;
}

RegistryKey::RegistryKey(const RegistryPath& path, REGSAM access) {
    HKEY root = RootKey(path.root);
    if (root && RegOpenKeyExW(root, path.subkey.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
}

RegistryKey::~RegistryKey() {
    if (key_) RegCloseKey(key_);
}

std::optional<RawValue> QueryRawValue(HKEY key, const std::wstring& name) {
    RawValue value;
    DWORD size = 0;
    // The first call passes no buffer and learns only the type and size; the second fills a buffer
    // of that size. A value that grows in between fails the second call and gives nullopt.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.bytes.assign(size, '\0');
    // An empty value needs no second call and comes back with its type and no bytes.
    if (size > 0 && RegQueryValueExW(key, name.c_str(), nullptr, &value.type,
                                     reinterpret_cast<BYTE*>(value.bytes.data()), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.bytes.resize(size);
    return value;
}

std::optional<std::wstring> QueryText(HKEY key, const std::wstring& name) {
    auto value = QueryRawValue(key, name);
    if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ)) return std::nullopt;
    // An odd last byte is dropped: 7 bytes give 3 characters, and only 6 bytes are copied.
    std::wstring text(value->bytes.size() / sizeof(wchar_t), L'\0');
    value->bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(wchar_t));
    // Stored text need not end in a zero, and may end in more than one.
    auto zero = text.find(L'\0');
    if (zero != std::wstring::npos) text.resize(zero);
    return text;
}

}  // namespace shell
