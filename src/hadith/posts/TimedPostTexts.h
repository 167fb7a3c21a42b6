#pragma once
// The timed hadith and commentary posts' own texts, each written once here.

namespace hadith {

// The shown hadith's posts.
inline constexpr wchar_t kHadithMarker[] = L"[الحديث]";
inline constexpr wchar_t kHadithRestMarker[] = L"[تتمةالحديث]";
inline constexpr wchar_t kTakhrijHeader[] = L"----التخريج----";
inline constexpr wchar_t kKitabPiece[] = L" كتاب: ";
inline constexpr wchar_t kNarratorPiece[] = L"الراوي: ";
inline constexpr wchar_t kSourceWord[] = L"المصدر";
inline constexpr wchar_t kKitabWord[] = L"كتاب";
inline constexpr wchar_t kChapterWord[] = L"باب";
inline constexpr wchar_t kGraderWord[] = L"المحقق";
inline constexpr wchar_t kNarratorWord[] = L"الراوي";
inline constexpr wchar_t kNumberWord[] = L"رقم الحديث";
inline constexpr wchar_t kGradeWord[] = L"الدرجة";

}  // namespace hadith
