/*
 * Holds the fixed wording of the hadith posts, the second announcement rotation and the debate
 * countdown as wide strings. The constants are inline, so the source files that include them share
 * one definition of each.
 */
#pragma once
// The timed posts' own texts, each written once here.

namespace prayer {

// The shown hadith's posts.
inline constexpr wchar_t kHadithMarker[] = L"[الحديث]";
// The two words are joined without a space, so text compared with this marker must join them too.
inline constexpr wchar_t kHadithRestMarker[] = L"[تتمةالحديث]";
inline constexpr wchar_t kTakhrijHeader[] = L"----التخريج----";
// The leading space and the trailing colon and space are part of the piece, so it can follow other
// text directly; kKitabWord is the bare word.
inline constexpr wchar_t kKitabPiece[] = L" كتاب: ";
inline constexpr wchar_t kNarratorPiece[] = L"الراوي: ";
inline constexpr wchar_t kSourceWord[] = L"المصدر";
inline constexpr wchar_t kKitabWord[] = L"كتاب";
inline constexpr wchar_t kChapterWord[] = L"باب";
inline constexpr wchar_t kGraderWord[] = L"المحقق";
inline constexpr wchar_t kNarratorWord[] = L"الراوي";
inline constexpr wchar_t kNumberWord[] = L"رقم الحديث";
inline constexpr wchar_t kGradeWord[] = L"الدرجة";

// The second announcement rotation.
inline constexpr wchar_t kAnnouncements2EnabledCaption[] = L"تفعيل إعلانــــات2";

// The debate countdown.
inline constexpr wchar_t kDebateFrame[] = L"توقيت المناظرة";
inline constexpr wchar_t kDebaterNameCaption[] = L"المٌناظر:";
inline constexpr wchar_t kDebaterNameDefault[] = L"Ulvane";
// A text of two digits, not a number.
inline constexpr wchar_t kDebateTimeDefault[] = L"00";
inline constexpr wchar_t kDebatePostIntervalCaption[] = L"ارسال آلي كل";
inline constexpr wchar_t kDebateStartCaption[] = L"بدء التوقيت";
inline constexpr wchar_t kDebatePauseCaption[] = L"إيقاف مؤقت";
inline constexpr wchar_t kDebateStopCaption[] = L"إيقاف";
inline constexpr wchar_t kDebatePostNowCaption[] = L"إرسال التوقيت الآن";
inline constexpr wchar_t kEnterTimeMessage[] = L"أدخل الوقت";
inline constexpr wchar_t kDebateMessageTitle[] = L"Tovimo";

}  // namespace prayer
