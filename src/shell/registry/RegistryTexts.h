#pragma once
// Texts of the registry class: root names and the REGEDIT4 file's markers.

namespace shell {

inline constexpr wchar_t kClassesRootLong[] = L"HKEY_CLASSES_ROOT";
inline constexpr wchar_t kClassesRootShort[] = L"HKCR";
inline constexpr wchar_t kCurrentUserLong[] = L"HKEY_CURRENT_USER";
inline constexpr wchar_t kCurrentUserShort[] = L"HKCU";
inline constexpr wchar_t kLocalMachineLong[] = L"HKEY_LOCAL_MACHINE";
inline constexpr wchar_t kLocalMachineShort[] = L"HKLM";
inline constexpr wchar_t kUsersLong[] = L"HKEY_USERS";
inline constexpr wchar_t kUsersShort[] = L"HKUS";
inline constexpr wchar_t kPerformanceDataLong[] = L"HKEY_PERFORMANCE_DATA";
inline constexpr wchar_t kPerformanceDataShort[] = L"HKPD";
inline constexpr wchar_t kCurrentConfigLong[] = L"HKEY_CURRENT_CONFIG";
inline constexpr wchar_t kCurrentConfigShort[] = L"HKCC";
inline constexpr wchar_t kDynDataLong[] = L"HKEY_DYN_DATA";
inline constexpr wchar_t kDynDataShort[] = L"HKDD";

// The value name that stands for a key's default value.
inline constexpr wchar_t kDefaultValueName[] = L"@";

inline constexpr wchar_t kRegedit4Header[] = L"REGEDIT4";
inline constexpr wchar_t kHexDataPrefix[] = L"hex:";
inline constexpr wchar_t kDwordDataPrefix[] = L"dword:";
inline constexpr wchar_t kDeleteMark[] = L"-";
inline constexpr wchar_t kCommentMark[] = L";";

}  // namespace shell
