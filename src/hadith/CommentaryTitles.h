#pragma once
// Titles of the hadith commentaries, each written once here.

namespace hadith {

// The commentary of the first source collection (28 characters).
inline constexpr wchar_t kFirstSourceCommentaryTitle[] = L"فتح الباري بشرح صحيح البخاري";

}  // namespace hadith
