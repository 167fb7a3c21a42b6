#pragma once
// The library panel's own texts, each written once here.

namespace library {

inline constexpr wchar_t kPassageColourText[] = L"لون النص المرسل:";

}  // namespace library
