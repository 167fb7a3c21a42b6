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

// The start-up's root of the library tree (the chooser names it after entry 1).
inline constexpr wchar_t kLibraryTreeRoot[] = L"ردود على الشبهات";

inline constexpr wchar_t kNoticeTitle[] = L"تنبيه";
inline constexpr wchar_t kEnterSearchWordMessage[] = L"فضلا ادخل الكلمة المراد البحث عنها ";
inline constexpr wchar_t kSelectPassageMessage[] = L"فضلا قم بتظليل النص المراد ارساله ";

// Captions of the panel's controls.
inline constexpr wchar_t kSearchButtonCaption[] = L"بحث";
inline constexpr wchar_t kScopePageCaption[] = L"الصفحة";
inline constexpr wchar_t kScopeIndexCaption[] = L"في الفهرس";
inline constexpr wchar_t kScopeBookCaption[] = L"الكتاب الحالي";
inline constexpr wchar_t kHitsBackCaption[] = L"رجوع للقائمة الرئيسية";
inline constexpr wchar_t kSendPassageCaption[] = L"إرسال للغرفة";
inline constexpr wchar_t kArticleEditorCaption[] = L"اضافة";
inline constexpr wchar_t kPassageSizeTip[] = L"حجم الخط";
inline constexpr wchar_t kPassageBoldCaption[] = L"B";
inline constexpr wchar_t kStripBookDiacriticsCaption[] = L"التشكيل";
inline constexpr const wchar_t* kPassageSizes[] = {L"8", L"10", L"12"};
// Picture buttons drawn as glyphs: fold, go to, next, first, last, previous, width, expand.
inline constexpr wchar_t kCollapseCaption[] = L"⊟";
inline constexpr wchar_t kGoToCaption[] = L">";
inline constexpr wchar_t kNextPageCaption[] = L"◀";
inline constexpr wchar_t kFirstPageCaption[] = L"⏭";
inline constexpr wchar_t kLastPageCaption[] = L"⏮";
inline constexpr wchar_t kPreviousPageCaption[] = L"▶";
inline constexpr wchar_t kPageWidthCaption[] = L"↔";
inline constexpr wchar_t kExpandCaption[] = L"⊞";
inline constexpr wchar_t kSearchWordLabel[] = L"كلمة البحث:";
inline constexpr wchar_t kPageNumberLabel[] = L"الصفحة:";
inline constexpr wchar_t kVolumeLabel[] = L"الجزء:";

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

// The topic and article editor.
inline constexpr wchar_t kEditorCaption[] = L"اضافة";
inline constexpr wchar_t kArticlesTab[] = L"اضافة مقال جديد";
inline constexpr wchar_t kTopicsTab[] = L"اضافة موضوع جديد";
inline constexpr wchar_t kTopicsLabel[] = L"المواضيع:";
inline constexpr wchar_t kArticlesLabel[] = L"المقـالات:";
inline constexpr wchar_t kNewArticleLabel[] = L"عنوان المقال الجديد:";
inline constexpr wchar_t kAddArticleCaption[] = L"اضافة ";
inline constexpr wchar_t kEditCaption[] = L"تعديل";
inline constexpr wchar_t kDeleteArticleCaption[] = L"حذف";
inline constexpr wchar_t kAvailableTopicsLabel[] = L"المواضيع المتاحة";
inline constexpr wchar_t kTopicNameLabel[] = L"اسم  الموضوع:";
inline constexpr wchar_t kAddTopicCaption[] = L"اضافة  موضوع جديد";
inline constexpr wchar_t kDeleteTopicCaption[] = L"حذف ";
inline constexpr wchar_t kAddTopicMessage[] = L" اكتب اسم الموضوع فضلا";
inline constexpr wchar_t kRenameTopicMessage[] = L"حدد موضوع ثم اكتب اسم الموضوع الجديد فضلا";
inline constexpr wchar_t kDeleteTopicMessage[] = L" حدد الموضوع المراد حذفه فضلا";
inline constexpr wchar_t kAddArticleMessage[] = L" اكتب اسم المقال الجديد فضلا،وحدد الموضوع المراد الاضافة إليه ";
inline constexpr wchar_t kEditArticleMessage[] = L" اكتب اسم المقال الجديد فضلا ";
inline constexpr wchar_t kDeleteArticleMessage[] = L" حددالمقال المراد حذفه اولا ";
// Said when an edit has no article chosen.
inline constexpr wchar_t kChooseArticleMessage[] = L"حدد المقال المراد تعديله اولا";

}  // namespace library
