#pragma once
// The control layer's own texts, each written once here.

namespace tovimo::ui {

// The button that closes a notice shown without waiting (ModelessNotice).
inline constexpr wchar_t kNoticeOkCaption[] = L"موافق";

}  // namespace tovimo::ui
