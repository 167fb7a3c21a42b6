#pragma once
// Texts of the settings store's own encodings.

namespace shell {

inline constexpr wchar_t kOptionTrue[] = L"True";
inline constexpr wchar_t kOptionFalse[] = L"False";

}  // namespace shell
