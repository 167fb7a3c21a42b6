#pragma once
// The bot panel's own texts, each written once here.

namespace bot {

inline constexpr wchar_t kSanctionsFrame[] = L"العقوبات";
inline constexpr wchar_t kForbiddenWordSanctionText[] = L"معاقبة الكلمات الممنوعة";
inline constexpr wchar_t kForbiddenExactMatchText[] = L"مطابقة الكلمة كاملة";
inline constexpr wchar_t kForbiddenPartialMatchText[] = L"مطابقة أي جزء";
inline constexpr wchar_t kSanctionByKickText[] = L"طرد";
inline constexpr wchar_t kSanctionByDotText[] = L"نقطة حمراء";
inline constexpr wchar_t kLinkSanctionText[] = L"معاقبة الروابط";
inline constexpr wchar_t kAutoSanctionText[] = L"معاقبة الأسماء المدرجة تلقائيا";
inline constexpr wchar_t kClearTextAfterKickText[] = L"نص التنظيف بعد الطرد";

inline constexpr wchar_t kRepliesFrame[] = L"الترحيب والردود";
inline constexpr wchar_t kWelcomeText[] = L"الترحيب بالداخلين";
inline constexpr wchar_t kOwnAutoReplyText[] = L"رد تلقائي على عباراتي";
inline constexpr wchar_t kOthersAutoReplyText[] = L"رد تلقائي على الآخرين";
inline constexpr wchar_t kReplyFontSizeText[] = L"حجم الخط:";
inline constexpr wchar_t kReplyBoldText[] = L"عريض";
inline constexpr wchar_t kReplyItalicText[] = L"مائل";
inline constexpr wchar_t kReplyUnderlineText[] = L"تسطير";
inline constexpr wchar_t kReplyColoursText[] = L"ألوان الردود (عباراتي / الآخرين / الاسم):";

inline constexpr wchar_t kAnnouncementsFrame[] = L"الإعلانات والنصوص المحفوظة";
inline constexpr wchar_t kAnnouncements1Text[] = L"تشغيل الإعلانات";
inline constexpr wchar_t kAnnouncements1IntervalText[] = L"كل (دورة):";
inline constexpr wchar_t kSavedTextItalicText[] = L"النص المحفوظ مائل";

}  // namespace bot
