#include "shell/registry/RegistryAccess.h"

#include <algorithm>

#include "shell/registry/HexText.h"
#include "shell/registry/RegistryKey.h"
#include "shell/registry/RegistryTexts.h"

namespace shell {

namespace {

// ReadString's reach: longer values read as the caller's default.
constexpr std::size_t kMaxReadableText = 254;
constexpr DWORD kMaxKeyNameChars = 255;

std::wstring TrimmedBlanks(const std::wstring& text) {
    auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

bool SetValue(const RegistryPath& path, const std::wstring& name, DWORD type, const void* data, std::size_t size) {
    RegistryKey key(path, KEY_SET_VALUE);
    return key && RegSetValueExW(key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data),
                                 static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace

std::int32_t RegistryAccess::CreateKey(const std::wstring& sPath) {
    RegistryPath path = SplitRegistryPath(sPath);
    HKEY root = RootKey(path.root);
    HKEY created = nullptr;
    if (!root || RegCreateKeyExW(root, path.subkey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created,
                                 nullptr) != ERROR_SUCCESS) {
        return 0;
    }
    RegCloseKey(created);
    return 1;
}

std::int32_t RegistryAccess::KillKey(const std::wstring& sPath) {
    RegistryPath path = SplitRegistryPath(sPath);
    // A root is never deleted, and a refused delete (a key with subkeys) is reported as the failure it is.
    if (path.subkey.empty() || !RegistryKey(path, KEY_ALL_ACCESS)) return 0;
    return RegDeleteKeyW(RootKey(path.root), path.subkey.c_str()) == ERROR_SUCCESS ? 1 : 0;
}

bool RegistryAccess::KeyExists(const std::wstring& sPath) {
    return static_cast<bool>(RegistryKey(SplitRegistryPath(sPath), KEY_ALL_ACCESS));
}

std::int32_t RegistryAccess::EnumKeys(const std::wstring& sPath, std::vector<std::wstring>& Key) {
    Key.clear();
    RegistryKey key(SplitRegistryPath(sPath), KEY_READ);
    if (!key) return -1;
    for (DWORD index = 0;; ++index) {
        wchar_t name[kMaxKeyNameChars + 1];
        DWORD length = kMaxKeyNameChars + 1;
        if (RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        Key.emplace_back(name, length);
    }
    return static_cast<std::int32_t>(Key.size());
}

bool RegistryAccess::HaveSubkey(const std::wstring& sPath) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_READ);
    DWORD subkeys = 0;
    return key && RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           subkeys > 0;
}

std::int32_t RegistryAccess::WriteString(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sValue) {
    if (!KeyExists(sPath) && !(createKeyIfDoesntExists_ && CreateKey(sPath))) return 0;
    std::wstring name = sName == kDefaultValueName ? std::wstring() : sName;
    // The terminating zero is part of REG_SZ data; readers that trust it would otherwise run past the end.
    return SetValue(SplitRegistryPath(sPath), name, REG_SZ, sValue.c_str(), (sValue.size() + 1) * sizeof(wchar_t))
               ? 1
               : 0;
}

std::wstring RegistryAccess::ReadString(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sDefault) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_QUERY_VALUE);
    auto text = key ? QueryText(key.get(), sName) : std::nullopt;
    if (!text || text->size() > kMaxReadableText) return sDefault;
    // Leading blanks do not survive a read.
    return text->substr(std::min(text->find_first_not_of(L' '), text->size()));
}

std::int32_t RegistryAccess::WriteDWORD(const std::wstring& sPath, const std::wstring& sName, std::int32_t lValue) {
    if (!KeyExists(sPath) && !(createKeyIfDoesntExists_ && CreateKey(sPath))) return 0;
    return SetValue(SplitRegistryPath(sPath), sName, REG_DWORD, &lValue, sizeof lValue) ? 1 : 0;
}

std::int32_t RegistryAccess::ReadDWORD(const std::wstring& sPath, const std::wstring& sName, std::int32_t lDefault) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_QUERY_VALUE);
    auto value = key ? QueryRawValue(key.get(), sName) : std::nullopt;
    if (!value || value->type != REG_DWORD || value->bytes.size() != sizeof(std::int32_t)) return lDefault;
    std::int32_t number = 0;
    value->bytes.copy(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

std::int32_t RegistryAccess::WriteBinary(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sValue) {
    // Text that is not hex is refused rather than written as some other bytes.
    auto bytes = HexTextToBytes(sValue);
    if (!bytes) return 0;
    if (!KeyExists(sPath) && !(createKeyIfDoesntExists_ && CreateKey(sPath))) return 0;
    return SetValue(SplitRegistryPath(sPath), sName, REG_BINARY, bytes->data(), bytes->size()) ? 1 : 0;
}

std::wstring RegistryAccess::ReadBinary(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sDefault) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_QUERY_VALUE);
    auto value = key ? QueryRawValue(key.get(), sName) : std::nullopt;
    if (!value) return sDefault;
    return TrimmedBlanks(BytesToHexText(value->bytes));
}

std::int32_t RegistryAccess::KillValue(const std::wstring& sPath, const std::wstring& sName) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_SET_VALUE);
    return key && RegDeleteValueW(key.get(), sName.c_str()) == ERROR_SUCCESS ? 1 : 0;
}

bool RegistryAccess::ValueExists(const std::wstring& sPath, const std::wstring& sName) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_QUERY_VALUE);
    return key && RegQueryValueExW(key.get(), sName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::int32_t RegistryAccess::EnumValues(const std::wstring& sPath, std::vector<std::wstring>& sName,
                                std::vector<RegistryValue>& sValue, std::int32_t OnlyType) {
    RegistryKey key(SplitRegistryPath(sPath), KEY_READ);
    if (!key) return -1;
    sName.clear();
    sValue.clear();
    std::wstring name(kMaxValueNameChars + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = kMaxValueNameChars + 1;
        DWORD type = REG_NONE;
        LONG status = RegEnumValueW(key.get(), index, name.data(), &length, nullptr, &type, nullptr, nullptr);
        // Any failure ends the walk: one that repeats (a key deleted meanwhile) would never end it otherwise.
        if (status != ERROR_SUCCESS) break;
        if (OnlyType != -1 && static_cast<DWORD>(OnlyType) != type) continue;
        std::wstring valueName(name.data(), length);
        sName.push_back(TrimmedBlanks(valueName));
        switch (type) {
            case REG_BINARY: sValue.emplace_back(ReadBinary(sPath, valueName, L"")); break;
            case REG_DWORD: sValue.emplace_back(ReadDWORD(sPath, valueName, 0)); break;
            case REG_SZ: sValue.emplace_back(ReadString(sPath, valueName, L"")); break;
            default: sValue.emplace_back(std::monostate{}); break;
        }
    }
    return static_cast<std::int32_t>(sName.size());
}

std::string RegistryAccess::StrToBin(const std::wstring& sBin) { return HexTextToBytes(sBin).value_or(std::string()); }

std::wstring RegistryAccess::BinToStr(const std::string& sStr) { return BytesToHexText(sStr); }

bool RegistryAccess::isBinValid(const std::wstring& sBin) { return IsHexText(sBin); }

}  // namespace shell
