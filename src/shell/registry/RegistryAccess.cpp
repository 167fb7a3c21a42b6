/*
 * Reads, writes, lists and deletes registry keys and values, each key given as a path text that
 * SplitRegistryPath divides into root and subkey. Each registry operation opens its key anew. The
 * writers first test for the key, create it only when createsMissingKeys_ allows, and then store
 * through SetValue. EnumValues finds the names and types itself and fetches the data through the
 * matching reader. Failure shows in the result: 0 or false, -1 from the listings, the caller's
 * fallback from the readers.
 */
#include "shell/registry/RegistryAccess.h"

#include <algorithm>

#include "shell/registry/HexText.h"
#include "shell/registry/RegistryKey.h"
#include "shell/registry/RegistryTexts.h"

namespace shell {

namespace {

// ReadString's reach: longer values read as the caller's default.
constexpr std::size_t kMaxReadableText = 254;
// The registry's limit for one key name, without the terminating zero; the buffers add one for it.
constexpr DWORD kMaxKeyNameChars = 255;

std::wstring TrimmedBlanks(const std::wstring& text) {
    auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// Opens the key but does not create it, so the writers see to that first. size counts bytes, not
// characters.
bool SetValue(const RegistryPath& path, const std::wstring& name, DWORD type, const void* data, std::size_t size) {
    RegistryKey key(path, KEY_SET_VALUE);
    return key && RegSetValueExW(key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data),
                                 static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace

std::int32_t RegistryAccess::CreateKey(const std::wstring& keyPath) {
    RegistryPath path = SplitRegistryPath(keyPath);
    HKEY root = RootKey(path.root);
    HKEY created = nullptr;
    // A key that is already there is simply opened, so it gives 1 as well. Missing keys along the
    // path are created with it.
    if (!root || RegCreateKeyExW(root, path.subkey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created,
                                 nullptr) != ERROR_SUCCESS) {
        return 0;
    }
    RegCloseKey(created);
    return 1;
}

std::int32_t RegistryAccess::KillKey(const std::wstring& keyPath) {
    RegistryPath path = SplitRegistryPath(keyPath);
    // A root is never deleted, and a refused delete (a key with subkeys) is reported as the failure it is.
    if (path.subkey.empty() || !RegistryKey(path, KEY_ALL_ACCESS)) return 0;
    return RegDeleteKeyW(RootKey(path.root), path.subkey.c_str()) == ERROR_SUCCESS ? 1 : 0;
}

bool RegistryAccess::KeyExists(const std::wstring& keyPath) {
    // True means that the key opens with full access, not merely that it is there: one the user
    // may only read gives false.
    return static_cast<bool>(RegistryKey(SplitRegistryPath(keyPath), KEY_ALL_ACCESS));
}

std::int32_t RegistryAccess::EnumKeys(const std::wstring& keyPath, std::vector<std::wstring>& subkeyNames) {
    // Cleared before the key is opened, so the list is empty after a failure.
    subkeyNames.clear();
    RegistryKey key(SplitRegistryPath(keyPath), KEY_READ);
    if (!key) return -1;
    for (DWORD index = 0;; ++index) {
        wchar_t name[kMaxKeyNameChars + 1];
        // Set again in each round, because the call overwrites it with the name's length, which
        // leaves out the terminating zero.
        DWORD length = kMaxKeyNameChars + 1;
        // The end of the list arrives as a failure too. Whatever ends the walk, the names found so
        // far are kept and counted.
        if (RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        subkeyNames.emplace_back(name, length);
    }
    return static_cast<std::int32_t>(subkeyNames.size());
}

bool RegistryAccess::HaveSubkey(const std::wstring& keyPath) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_READ);
    DWORD subkeys = 0;
    return key && RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           subkeys > 0;
}

std::int32_t RegistryAccess::WriteString(const std::wstring& keyPath, const std::wstring& valueName,
                                         const std::wstring& text) {
    // A missing key is created only when createsMissingKeys_ is set; otherwise the write is given
    // up with 0.
    if (!KeyExists(keyPath) && !(createsMissingKeys_ && CreateKey(keyPath))) return 0;
    // The registry knows a key's default value by the empty name. WriteDWORD and WriteBinary do
    // not translate "@" in this way.
    std::wstring name = valueName == kDefaultValueName ? std::wstring() : valueName;
    // The terminating zero is part of REG_SZ data; readers that trust it would otherwise run past the end.
    return SetValue(SplitRegistryPath(keyPath), name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t))
               ? 1
               : 0;
}

std::wstring RegistryAccess::ReadString(const std::wstring& keyPath, const std::wstring& valueName,
                                        const std::wstring& fallback) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_QUERY_VALUE);
    auto text = key ? QueryText(key.get(), valueName) : std::nullopt;
    // 254 characters are still read, 255 give the fallback. Text of blanks alone passes and reads
    // as empty, because std::min turns npos into the text's size.
    if (!text || text->size() > kMaxReadableText) return fallback;
    // Leading blanks do not survive a read.
    return text->substr(std::min(text->find_first_not_of(L' '), text->size()));
}

std::int32_t RegistryAccess::WriteDWORD(const std::wstring& keyPath, const std::wstring& valueName,
                                        std::int32_t number) {
    if (!KeyExists(keyPath) && !(createsMissingKeys_ && CreateKey(keyPath))) return 0;
    return SetValue(SplitRegistryPath(keyPath), valueName, REG_DWORD, &number, sizeof number) ? 1 : 0;
}

std::int32_t RegistryAccess::ReadDWORD(const std::wstring& keyPath, const std::wstring& valueName,
                                       std::int32_t fallback) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_QUERY_VALUE);
    auto value = key ? QueryRawValue(key.get(), valueName) : std::nullopt;
    // The registry does not hold REG_DWORD data to four bytes, so the size is checked as well
    // before the copy.
    if (!value || value->type != REG_DWORD || value->bytes.size() != sizeof(std::int32_t)) return fallback;
    std::int32_t number = 0;
    value->bytes.copy(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

std::int32_t RegistryAccess::WriteBinary(const std::wstring& keyPath, const std::wstring& valueName,
                                         const std::wstring& hexText) {
    // Text that is not hex is refused rather than written as some other bytes.
    auto bytes = HexTextToBytes(hexText);
    // Refused before the key is looked at, so bad hex text creates no key.
    if (!bytes) return 0;
    if (!KeyExists(keyPath) && !(createsMissingKeys_ && CreateKey(keyPath))) return 0;
    return SetValue(SplitRegistryPath(keyPath), valueName, REG_BINARY, bytes->data(), bytes->size()) ? 1 : 0;
}

std::wstring RegistryAccess::ReadBinary(const std::wstring& keyPath, const std::wstring& valueName,
                                        const std::wstring& fallback) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_QUERY_VALUE);
    auto value = key ? QueryRawValue(key.get(), valueName) : std::nullopt;
    // The type is not checked: a REG_DWORD of 1 reads as "01 00 00 00", its bytes in stored order.
    if (!value) return fallback;
    // Trimming takes off the blank before the first pair. A value without bytes reads as empty
    // text, not as the fallback.
    return TrimmedBlanks(BytesToHexText(value->bytes));
}

std::int32_t RegistryAccess::KillValue(const std::wstring& keyPath, const std::wstring& valueName) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_SET_VALUE);
    // An empty valueName deletes the key's default value; "@" is taken literally here.
    return key && RegDeleteValueW(key.get(), valueName.c_str()) == ERROR_SUCCESS ? 1 : 0;
}

bool RegistryAccess::ValueExists(const std::wstring& keyPath, const std::wstring& valueName) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_QUERY_VALUE);
    // With no buffers given, the call only tells whether the value is there, whatever its type or
    // size.
    return key && RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::int32_t RegistryAccess::EnumValues(const std::wstring& keyPath, std::vector<std::wstring>& names,
                                std::vector<RegistryValue>& values, std::int32_t onlyType) {
    RegistryKey key(SplitRegistryPath(keyPath), KEY_READ);
    if (!key) return -1;
    // Cleared only once the key is open, so after -1 both lists keep what they held, unlike the
    // list of EnumKeys.
    names.clear();
    values.clear();
    std::wstring name(kMaxValueNameChars + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // Set again in each round, since the call replaces the buffer's size with the length of
        // the name.
        DWORD length = kMaxValueNameChars + 1;
        DWORD type = REG_NONE;
        LONG status = RegEnumValueW(key.get(), index, name.data(), &length, nullptr, &type, nullptr, nullptr);
        // Any failure ends the walk: one that repeats (a key deleted meanwhile) would never end it otherwise.
        if (status != ERROR_SUCCESS) break;
        // -1 lets every type through. A skipped value adds to neither list.
        if (onlyType != -1 && static_cast<DWORD>(onlyType) != type) continue;
        std::wstring valueName(name.data(), length);
        // Only the listed name is trimmed. The readers below get valueName as stored, because a
        // name with outer blanks would not be found without them.
        names.push_back(TrimmedBlanks(valueName));
        // Each listed name gets exactly one value, so both lists keep the same order and length. A
        // type without a reader gives monostate, and a text beyond ReadString's reach comes back
        // empty.
        switch (type) {
            case REG_BINARY: values.emplace_back(ReadBinary(keyPath, valueName, L"")); break;
            case REG_DWORD: values.emplace_back(ReadDWORD(keyPath, valueName, 0)); break;
            case REG_SZ: values.emplace_back(ReadString(keyPath, valueName, L"")); break;
            default: values.emplace_back(std::monostate{}); break;
        }
    }
    return static_cast<std::int32_t>(names.size());
}

std::string RegistryAccess::StrToBin(const std::wstring& hexText) {
    // Text that is not hex gives the same empty result as blank text.
    return HexTextToBytes(hexText).value_or(std::string());
}

// The blank before the first pair stays, unlike in ReadBinary: byte 10 gives " 0A".
std::wstring RegistryAccess::BinToStr(const std::string& bytes) { return BytesToHexText(bytes); }

bool RegistryAccess::isBinValid(const std::wstring& hexText) { return IsHexText(hexText); }

}  // namespace shell
