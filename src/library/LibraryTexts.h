#pragma once
// The library's own texts, each written once here.

namespace library {

// The chooser's entries in catalogue order; each caption is also the entry's identifier.
inline constexpr const wchar_t* kLibraryEntries[] = {
    L"شبهات وردود",
    L"غاية المقصود فى الرد على النصارى واليهود",
    L"الجواب الصحيح لمن بدل دين المسيح - ابن تيمية",
    L"هداية الحيارى في أجوبة اليهود والنصارى - ابن القيم",
    L"إظهار الحق - رحمة الله الهندي",
    L"الفارق بين المخلوق والخالق - عبد الرحمن باجه جي زاده",
    L"تحفة الأريب في الرد على أهل الصليب - عبد الله الترجمان",
    L"الموسوعة الفقهية",
    L"الإعجاز اللغوي والبياني فى القرآن الكريم",
    L"الإعجاز العلمي في القرآن والسنة",
    L"لسان العرب"};

inline constexpr wchar_t kPassageColourText[] = L"لون النص المرسل:";

// The five heading phrases a book page shows in blue, in colouring order; the marks stand in this exact order.
inline constexpr const wchar_t* kHeadingPhrases[] = {
    L"\u0627\u0644\u0652\u062D\u064F\u0643\u0652\u0645\u064F\u0020\u0627\u0644\u0625\u0652\u0650\u062C\u0652\u0645"
    L"\u064E\u0627\u0644\u0650\u064A\u0651\u064F\u003A",
    L"\u062A\u0641\u0633\u064A\u0631\u0647",
    L"\u0641\u064E\u0635\u0652\u0644\u064C",
    L"\u0627\u0644\u0631\u062F\u0020\u0639\u0644\u0649\u0020\u0627\u0644\u0634\u0628\u0647\u0629",
    L"\u0648\u064E\u0627\u0644\u0652\u062C\u064E\u0648\u064E\u0627\u0628\u064F\u0020\u0645\u0650\u0646\u0652\u0020"
    L"\u0648\u064F\u062C\u064F\u0648\u0647"};

}  // namespace library
