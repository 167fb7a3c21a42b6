#pragma once
// The media panel's own texts, each written once here.

namespace media {

inline constexpr wchar_t kNowPlayingTemplateText[] = L"نص الإعلان عما يُستمع إليه الآن:";
inline constexpr wchar_t kConverterButtonCaption[] = L"محول صوتيات وفيديو";

}  // namespace media
