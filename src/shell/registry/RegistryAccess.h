#pragma once
// The registry access class: keys and values addressed by one text path that begins with a root name,
// binary data as hex text, and REGEDIT4 export and import. Every operation opens the key it needs and
// closes it again; nothing stays open between calls.

#include <windows.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace shell {

// A listed value: hex text (REG_BINARY) or text (REG_SZ), a number (REG_DWORD), empty for other types.
using RegistryValue = std::variant<std::monostate, std::wstring, std::int32_t>;

class RegistryAccess {
public:
    // When true (as after construction), the write operations create a missing key first.
    bool CreatesMissingKeys() const { return createsMissingKeys_; }
    void SetCreatesMissingKeys(bool on) { createsMissingKeys_ = on; }

    // Results named "nonzero on success" give 1 on success and 0 on failure.
    std::int32_t CreateKey(const std::wstring& keyPath);
    std::int32_t KillKey(const std::wstring& keyPath);
    bool KeyExists(const std::wstring& keyPath);
    std::int32_t EnumKeys(const std::wstring& keyPath, std::vector<std::wstring>& subkeyNames);
    bool HaveSubkey(const std::wstring& keyPath);

    std::int32_t WriteString(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& text);
    std::wstring ReadString(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& fallback);
    std::int32_t WriteDWORD(const std::wstring& keyPath, const std::wstring& valueName, std::int32_t number);
    std::int32_t ReadDWORD(const std::wstring& keyPath, const std::wstring& valueName, std::int32_t fallback);
    std::int32_t WriteBinary(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& hexText);
    std::wstring ReadBinary(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& fallback);
    std::int32_t KillValue(const std::wstring& keyPath, const std::wstring& valueName);
    bool ValueExists(const std::wstring& keyPath, const std::wstring& valueName);
    // onlyType is a registry type (REG_SZ ...) or -1 for every type.
    std::int32_t EnumValues(const std::wstring& keyPath, std::vector<std::wstring>& names,
                            std::vector<RegistryValue>& values, std::int32_t onlyType);

    // pathBox, when given, is a text box that shows each key's path as it is written.
    std::int32_t ExportToReg(const std::wstring& keyPath, const std::wstring& regFile, bool includeSubkeys,
                             HWND pathBox = nullptr);
    std::int32_t ImportFromReg(const std::wstring& regFile);

    std::string StrToBin(const std::wstring& hexText);
    std::wstring BinToStr(const std::string& bytes);
    bool isBinValid(const std::wstring& hexText);

private:
    bool ExportKey(const std::wstring& keyPath, bool includeSubkeys, HWND pathBox, HANDLE file);

    bool createsMissingKeys_ = true;
};

}  // namespace shell
