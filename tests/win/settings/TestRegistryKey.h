#pragma once
// A key of the tests' own below HKEY_CURRENT_USER\Software, removed with everything under it before and
// after each use.

#include <windows.h>

#include <string>

namespace shell {

class TestRegistryKey {
public:
    explicit TestRegistryKey(const std::wstring& name);  // name below Software
    ~TestRegistryKey();

    std::wstring ShortPath() const { return L"HKCU\\Software\\" + name_; }
    std::wstring LongPath() const { return L"HKEY_CURRENT_USER\\Software\\" + name_; }
    std::wstring SubkeyBelowUser() const { return L"Software\\" + name_; }

private:
    void Remove() const;
    std::wstring name_;
};

}  // namespace shell
