#pragma once
// Every text of the hadith collections, written once here: the collection chooser, the hadith tree, the hadith
// view and the hadith search all show or compare these. A collection's title is one text wherever it appears.

namespace hadith {

inline constexpr wchar_t kHonorific[] = L"صلى الله عليه وسلم";

// Source collections, by their hadith table.
inline constexpr wchar_t kTitleB1[] = L"صحيح البخاري";
inline constexpr wchar_t kTitleM1[] = L"صحيح مسلم";
inline constexpr wchar_t kTitleB3[] = L"سنن أبي داود";
inline constexpr wchar_t kTitleB4[] = L"سنن الترمذي";
inline constexpr wchar_t kTitleB5[] = L"سنن النسائي";
inline constexpr wchar_t kTitleB6[] = L"سنن ابن ماجه";
inline constexpr wchar_t kTitleB7[] = L"موطأ مالك";
inline constexpr wchar_t kTitleB8[] = L"مسند أحمد";
inline constexpr wchar_t kTitleB9[] = L"سنن الدارمي";
// The b9 collection's source caption in the hadith view spells out its compiler's full name.
inline constexpr wchar_t kSourceCaptionB9[] = L"سنن الدارمي - أبو محمد عبد الله بن عبد الرحمن الدارمي";

inline constexpr wchar_t kGradedBooksTitle[] = L"كتب محققة";

// The collection chooser: the graded books first, then the nine source collections (b8 before b7).
inline constexpr const wchar_t* kHadithCollectionEntries[] = {
    kGradedBooksTitle, kTitleB1, kTitleM1, kTitleB3, kTitleB4,
    kTitleB5,          kTitleB6, kTitleB8, kTitleB7, kTitleB9};

// Compilers of the two collections that grade themselves, and the sentence that grades their hadiths.
inline constexpr wchar_t kCompilerB1[] = L"البخاري";
inline constexpr wchar_t kCompilerM1[] = L"مسلم";
inline constexpr wchar_t kGradeB1[] = L"رواه البخاري فى صحيحة";
inline constexpr wchar_t kGradeM1[] = L"رواه مسلم فى صحيحة";

// Graders: the first grades every graded collection but c5.
inline constexpr wchar_t GraderNameA[] = L"الألباني";
inline constexpr wchar_t GraderNameB[] = L"حسين سليم أسد";

// Commentary titles of the collections that have a commentary table.
inline constexpr wchar_t kCommentaryB1[] = L"فتح الباري بشرح صحيح البخاري";
inline constexpr wchar_t kCommentaryM1[] = L"المنهاج شرح صحيح مسلم";
inline constexpr wchar_t kCommentaryB3[] = L"عون المعبود شرح سنن أبي داود";
inline constexpr wchar_t kCommentaryB4[] = L"تحفة الأحوذي شرح جامع الترمذي";
inline constexpr wchar_t kCommentaryB5[] = L"حاشية السندي على سنن النسائي";
inline constexpr wchar_t kCommentaryB6[] = L"حاشية السندي على سنن ابن ماجه";
inline constexpr wchar_t kCommentaryB7[] = L"شرح الزرقاني على موطأ مالك";

// Graded collections c1..c14 as the hadith tree shows them (node text and key) and as the view and the paging
// compare them.
inline constexpr const wchar_t* kGradedTitles[] = {
    L"صحيح وضعيف سنن أبي داود",  L"صحيح وضعيف سنن الترمذي",
    L"صحيح وضعيف سنن النسائي",   L"صحيح وضعيف سنن ابن ماجه",
    L"سنن الدارمي بتحقيق حسين سليم أسد",
    L"صحيح وضعيف الجامع الصغير", L"السلسلة الصحيحة",
    L"السلسلة الضعيفة",          L"صحيح الترغيب والترهيب",
    L"ضعيف الترغيب والترهيب",    L"صحيح وضعيف الأدب المفرد",
    L"ظلال الجنة",               L"رياض الصالحين",
    L"مشكاة المصابيح"};

// The same collections as the hadith search titles its result rows: c1, c2, c4, c5 and c12 differ.
inline constexpr const wchar_t* kGradedSearchTitles[] = {
    L"سنن أبي داود - الألباني", L"سنن الترمذي - الألباني",
    kGradedTitles[2],           L"سنن ابن ماجه - الألباني",
    L"سنن الدارمي - حسين سليم أسد",
    kGradedTitles[5],           kGradedTitles[6],
    kGradedTitles[7],           kGradedTitles[8],
    kGradedTitles[9],           kGradedTitles[10],
    L" ظلال الجنة",             kGradedTitles[12],
    kGradedTitles[13]};

// Captions of the hadith view.
inline constexpr wchar_t kGradeCaption[] = L"الدرجة:";
inline constexpr wchar_t kGraderCaption[] = L"المحقق:";
inline constexpr wchar_t kNumberCaption[] = L"رقم الحديث:";
inline constexpr wchar_t kSourceCaption[] = L"المصدر:";
inline constexpr wchar_t kChapterCaption[] = L"باب:";
inline constexpr wchar_t kHideDiacriticsCaption[] = L"اخفاء التشكيل";

// Captions the graded navigation's picture buttons carry as text (right to left: next points left).
inline constexpr wchar_t kNextRecordCaption[] = L"<";
inline constexpr wchar_t kPreviousRecordCaption[] = L">";
inline constexpr wchar_t kFirstRecordCaption[] = L">>";
inline constexpr wchar_t kLastRecordCaption[] = L"<<";
inline constexpr wchar_t kGoToRecordCaption[] = L"انتقال";

// The hadith search: the mode chooser's entries (the first is the graded books' title), the empty-word message
// and the result view's and sending controls' captions.
inline constexpr wchar_t kNineBooksMode[] = L"الكتب التسعة";
inline constexpr wchar_t kIndexMode[] = L"الفهرس";
inline constexpr wchar_t kHighlightMode[] = L"الحديث";
inline constexpr const wchar_t* kHadithSearchModes[] = {kGradedBooksTitle, kNineBooksMode, kIndexMode,
                                                        kHighlightMode};
// The result list's column headers, set by the start-up.
inline constexpr const wchar_t* kHadithResultColumns[] = {L"نص الحديث", L"الكتاب", L"درجة الحديث",
                                                          L"رقم الحديث", L"المحقق", L"الراوي"};
inline constexpr wchar_t kEmptyWordMessage[] = L"فضلا ادخل الكلمة المراد البحث عنها ";
inline constexpr wchar_t kEmptyWordTitle[] = L"تنبيه";
inline constexpr wchar_t kBackToListCaption[] = L"رجوع للقائمة الرئيسية";
inline constexpr wchar_t kResultsSizeCaption[] = L"عرض النتائج";
inline constexpr wchar_t kStopSendingCaption[] = L"ايقاف";
inline constexpr wchar_t kSendCommentaryCaption[] = L"ارسال الشرح";
inline constexpr wchar_t kPostTakhrijCaption[] = L"ارسال التخريج";
inline constexpr wchar_t kSearchButtonCaption[] = L"بحث";
// The picture of the commentary's size button, drawn in letters.
inline constexpr wchar_t kCommentarySizePicture[] = L"<>";
// The grade the nine-books search gives the two collections that grade themselves.
inline constexpr wchar_t kSoundGrade[] = L"صحيح";
// Volume and page in a graded result's number cell.
inline constexpr wchar_t kVolumePagePiece[] = L" ج/ص : ";
inline constexpr wchar_t kPageSeparator[] = L" / ";

// The hadith send button's caption, also once a timed series has ended.
inline constexpr wchar_t kHadithSendCaption[] = L"ارسال";

}  // namespace hadith
