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
    bool CreateKeyIfDoesntExists() const { return createKeyIfDoesntExists_; }
    void CreateKeyIfDoesntExists(bool offon) { createKeyIfDoesntExists_ = offon; }

    // Results named "nonzero on success" give 1 on success and 0 on failure.
    std::int32_t CreateKey(const std::wstring& sPath);
    std::int32_t KillKey(const std::wstring& sPath);
    bool KeyExists(const std::wstring& sPath);
    std::int32_t EnumKeys(const std::wstring& sPath, std::vector<std::wstring>& Key);
    bool HaveSubkey(const std::wstring& sPath);

    std::int32_t WriteString(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sValue);
    std::wstring ReadString(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sDefault);
    std::int32_t WriteDWORD(const std::wstring& sPath, const std::wstring& sName, std::int32_t lValue);
    std::int32_t ReadDWORD(const std::wstring& sPath, const std::wstring& sName, std::int32_t lDefault);
    std::int32_t WriteBinary(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sValue);
    std::wstring ReadBinary(const std::wstring& sPath, const std::wstring& sName, const std::wstring& sDefault);
    std::int32_t KillValue(const std::wstring& sPath, const std::wstring& sName);
    bool ValueExists(const std::wstring& sPath, const std::wstring& sName);
    // OnlyType is a registry type (REG_SZ ...) or -1 for every type.
    std::int32_t EnumValues(const std::wstring& sPath, std::vector<std::wstring>& sName,
                            std::vector<RegistryValue>& sValue, std::int32_t OnlyType);

    // Output, when given, is a text box that shows each key's path as it is written.
    std::int32_t ExportToReg(const std::wstring& sPath, const std::wstring& sRegFile, bool IncludeSubkeys,
                             HWND Output = nullptr);
    std::int32_t ImportFromReg(const std::wstring& sRegFile);

    std::string StrToBin(const std::wstring& sBin);
    std::wstring BinToStr(const std::string& sStr);
    bool isBinValid(const std::wstring& sBin);

private:
    bool ExportKey(const std::wstring& sPath, bool IncludeSubkeys, HWND Output, HANDLE file);

    bool createKeyIfDoesntExists_ = true;
};

}  // namespace shell
