#pragma once
// The Qur'an reader's own texts, each written once here.

namespace quran {

// Entries of QuranLanguageChooser.
inline constexpr wchar_t kArabicLanguageEntry[] = L"العربية";
inline constexpr wchar_t kEnglishLanguageEntry[] = L"English";
// Arguments of SetQuranLanguage: "ar" selects Arabic, any other text English.
inline constexpr wchar_t kArabicLanguageCode[] = L"ar";
inline constexpr wchar_t kEnglishLanguageCode[] = L"en";
// The Bible book-number column SetBibleLanguage names for Arabic.
inline constexpr wchar_t kBookNumColumn[] = L"BookNum";

// Captions of RecitationButton: a recitation runs while it reads kRecitationStopCaption.
inline constexpr wchar_t kRecitationStopCaption[] = L"ايقاف";
inline constexpr wchar_t kRecitationListenCaption[] = L"استماع للآيه";

// TafsirChooser entries, in the chooser's order; entry 2 is chosen at start-up.
inline constexpr wchar_t kTafsirTitle1[] = L"تفسير ابن كثير";
inline constexpr wchar_t kTafsirTitle2[] = L"تفسير الجلالين";
inline constexpr wchar_t kTafsirTitle3[] = L"تفسير السعدي";
inline constexpr wchar_t kTafsirTitle4[] = L"أسباب النـــزول";

// SendTafsirPassage with nothing selected.
inline constexpr wchar_t kSelectPassageMessage[] = L"فضلا قم بتظليل النص المراد ارساله ";
inline constexpr wchar_t kNoticeTitle[] = L"تنبيه";

// Captions and tooltips of the panel.
inline constexpr wchar_t kSendVerseCaption[] = L"إرسال الآيـــــه";
inline constexpr wchar_t kSendTafsirCaption[] = L"إرسال التفسير ";
inline constexpr wchar_t kSearchTooltip[] = L"بحث";
inline constexpr wchar_t kContinuousSendCaption[] = L"ارسال متتالي";
inline constexpr wchar_t kSendFollowedCaption[] = L"ارسال ";
inline constexpr wchar_t kSendTranslationCaption[] = L"ارسال الترجمة";

}  // namespace quran

namespace quran {

// Captions the panel's picture buttons carry as text.
inline constexpr wchar_t kNextPageCaption[] = L"<";
inline constexpr wchar_t kPreviousPageCaption[] = L">";
inline constexpr wchar_t kGoToPageCaption[] = L"انتقال";
inline constexpr wchar_t kPageViewCaption[] = L"الصفحة";
inline constexpr wchar_t kTafsirWidthCaption[] = L"↔";
inline constexpr wchar_t kVolumeCaption[] = L"الصوت";
inline constexpr wchar_t kPostStylesCaption[] = L"اعدادات الخط";
inline constexpr wchar_t kQuranPostStylesCaption[] = L"اعدادات خـط القـــرآن";

}  // namespace quran
