#pragma once
// Texts of the settings store: the program's own application key and the store's encodings.

namespace settings {

// HKEY_CURRENT_USER\Software\Tovimo holds the program's own sections.
inline constexpr wchar_t kApplicationKey[] = L"Tovimo";

inline constexpr wchar_t kOptionTrue[] = L"True";
inline constexpr wchar_t kOptionFalse[] = L"False";

}  // namespace settings
