/*
 * Holds the presets window's captions and tips and the parts its stored keys are built from. The
 * captions can change freely, but the section and key prefixes decide where saved values are
 * found.
 */
#pragma once
// Texts of the post style presets window and its stored keys, each written once here.

namespace posting {

inline constexpr wchar_t kPostStyleSection[] = L"setting";
// A control's number, counted from 1, is appended to each prefix, so the third size box is stored
// under form4.xpSpin3. Changing a prefix leaves values saved under the old one unread, and the
// defaults apply.
inline constexpr wchar_t kSizeBoxKeyPrefix[] = L"form4.xpSpin";
inline constexpr wchar_t kSwatchKeyPrefix[] = L"form4.Picture";
inline constexpr wchar_t kToggleKeyPrefix[] = L"form4.Check";
inline constexpr wchar_t kPreviewKeyPrefix[] = L"form4.Label";
// Kept as text because the size boxes store text; it must be one that PostStyleSize and
// PreviewSize both accept.
inline constexpr wchar_t kDefaultSizeText[] = L"10";

inline constexpr wchar_t kPostStylesCaption[] = L"خط القرآن الكريم";
inline constexpr wchar_t kSuraFrameCaption[] = L"السورة:";
inline constexpr wchar_t kVerseNumberFrameCaption[] = L"رقم الاية:";
inline constexpr wchar_t kVerseTextFrameCaption[] = L"الاية:";
inline constexpr wchar_t kTafsirFrameCaption[] = L"خط التفسير";
inline constexpr wchar_t kBibleFrameCaption[] = L"خط كتاب النصارى";
inline constexpr wchar_t kBibleTranslationFrameCaption[] = L"الترجمة";
inline constexpr wchar_t kBibleReferenceFrameCaption[] = L"الاصحاح";
inline constexpr wchar_t kBibleTextFrameCaption[] = L"النص";
inline constexpr wchar_t kSuraPreviewCaption[] = L"(الفاتحة)";
inline constexpr wchar_t kVerseNumberPreviewCaption[] = L"(1)";
inline constexpr wchar_t kVerseTextPreviewCaption[] = L"(بسم الله الرحمن الرحيم)";
inline constexpr wchar_t kPreviewFontName[] = L"Arabic Transparent";
inline constexpr wchar_t kBoldCaption[] = L"B";
inline constexpr wchar_t kItalicCaption[] = L"I";
inline constexpr wchar_t kUnderlineCaption[] = L"U";
// The Bible toggles have their own italic and underline captions but share kBoldCaption.
inline constexpr wchar_t kBibleItalicCaption[] = L"l";
inline constexpr wchar_t kBibleUnderlineCaption[] = L"u";
inline constexpr wchar_t kBoldTip[] = L"عريض";
inline constexpr wchar_t kItalicTip[] = L"مائل";
inline constexpr wchar_t kUnderlineTip[] = L"تحته خط";
inline constexpr wchar_t kSizeTip[] = L"حجم الخط";
inline constexpr wchar_t kShowPostStylesCaption[] = L"اعدادات خـط القـــرآن";

}  // namespace posting
