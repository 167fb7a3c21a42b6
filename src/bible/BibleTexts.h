/*
 * Holds the page's wording and a few values that must match data, as inline constants that all
 * including sources share. Captions can be reworded freely, but translation names and testament
 * types also serve as values, and the arrays depend on their order.
 */
#pragma once
// The Bible page's own texts, each written once here.

namespace bible {

// BibleTranslations, row for row, and the short codes of BibleTranslationsMirror beside them.
inline constexpr wchar_t kVanDyckTranslation[] = L"فاندايك";
// The chosen name is more than a label: the search passes it to BibleTranslationColumn to find the
// text column, and a post carries it in brackets, where SendBibleVerse looks for the same string
// to colour it.
inline constexpr wchar_t kJesuitTranslation[] = L"اليسوعية";
inline constexpr wchar_t kLifeTranslation[] = L"الحياة";
inline constexpr wchar_t kGoodNewsTranslation[] = L"الاخبار السارة";
inline constexpr wchar_t kSharifTranslation[] = L"الإنجيل الشريف";
inline constexpr wchar_t kCatholicTranslation[] = L"الكاتوليكية";
inline constexpr wchar_t kJointTranslation[] = L"المشتركة";
inline constexpr wchar_t kSimplifiedTranslation[] = L"المبسطة";
// Two lengthening strokes stand inside this word, so the plain spelling does not compare equal to
// it.
inline constexpr wchar_t kPaulineTranslation[] = L"البولســية";
inline constexpr wchar_t kKingJamesTranslation[] = L"King James";
inline constexpr wchar_t kWorldEnglishTranslation[] = L"World English";
// The position is the row in the list, so a new translation needs its code at the same position in
// kTranslationCodes: row 9 is King James here and "KJ" there. Each array takes its size from its
// own entries, so the compiler does not notice when one is longer.
inline constexpr const wchar_t* kTranslationNames[] = {
    kVanDyckTranslation,  kJesuitTranslation,   kLifeTranslation,     kGoodNewsTranslation,
    kSharifTranslation,   kCatholicTranslation, kJointTranslation,    kSimplifiedTranslation,
    kPaulineTranslation,  kKingJamesTranslation, kWorldEnglishTranslation};
inline constexpr const wchar_t* kTranslationCodes[] = {L"vz", L"ya", L"Ha", L"sa", L"sh", L"Cat",
                                                       L"Ta", L"Mo", L"Bo", L"KJ", L"We"};

// BibleTestaments and the Type values of table bible.
inline constexpr wchar_t kBothTestaments[] = L"العهدين معا";
inline constexpr wchar_t kOldTestament[] = L"العهد القديم";
inline constexpr wchar_t kNewTestament[] = L"العهد الجديد";
// "New" has a capital and "old" has none; a comparison that minds letter case needs them exactly
// so. kBothTestaments has no type beside it.
inline constexpr wchar_t kNewTestamentType[] = L"New";
inline constexpr wchar_t kOldTestamentType[] = L"old";

// BibleVerseList's columns; widths in twips.
inline constexpr wchar_t kBookColumn[] = L"سفر";
// The headings follow the cells of VerseRow: book 0, chapter 1, verse number 2, text 3.
// SendBibleVerse reads cells by these positions to build a reference such as [Gn.1.3].
inline constexpr wchar_t kChapterColumn[] = L"اصحاح";
inline constexpr wchar_t kVerseNumberColumn[] = L"رقم";
inline constexpr wchar_t kVerseTextColumn[] = L"النص";

// Labels and captions of the page.
inline constexpr wchar_t kBookChooserLabel[] = L"سفر:";
inline constexpr wchar_t kChapterChooserLabel[] = L"الاصحاح :";
inline constexpr wchar_t kFromVerseLabel[] = L" من :";
inline constexpr wchar_t kToVerseLabel[] = L"إلى :";
inline constexpr wchar_t kCollectionChooserLabel[] = L"مجموعات:";
// Name, number and short name describe one book and change together. The number is text, as in
// BookRow.
inline constexpr wchar_t kFirstBookName[] = L"التكوين";
inline constexpr wchar_t kFirstBookNumber[] = L"1";
inline constexpr wchar_t kFirstBookShortName[] = L"Gn";

// The captions of BibleButtons.
inline constexpr wchar_t kSearchCaption[] = L"بحث";
// BibleButtonClick tells the buttons apart by index, so a new caption needs no change there.
inline constexpr wchar_t kSendCommentaryCaption[] = L"ارسال الشرح";
inline constexpr wchar_t kSendVerseCaption[] = L"ارسال";
inline constexpr wchar_t kAddCollectionCaption[] = L"+";
inline constexpr wchar_t kRenameCollectionCaption[] = L"؛؛";
inline constexpr wchar_t kDeleteCollectionCaption[] = L"×";
inline constexpr wchar_t kAbbreviationsCaption[] = L"؟";
// The question "×" asks before it deletes a collection; the collection's name follows it.
inline constexpr wchar_t kDeleteCollectionTitle[] = L"مجموعات";
inline constexpr wchar_t kDeleteCollectionQuestion[] = L"هل تريد حذف المجموعة";

// Check1's boxes on the Bible page.
inline constexpr wchar_t kCommentaryWord[] = L"تفسير";
// SendBibleCommentary joins kCommentaryWord and this with a blank, in brackets, and colours that
// same string in the post.
inline constexpr wchar_t kCommentatorName[] = L"وليم مارش";
inline constexpr wchar_t kCollectionsModeCaption[] = L"محموعات";
inline constexpr wchar_t kSearchModeCaption[] = L"بحث";
inline constexpr wchar_t kAutoAdvanceCaption[] = L"انتقال تلقائي";
inline constexpr wchar_t kHideCommentaryDiacriticsCaption[] = L"اخفاء التشكيل";

// The verse menu window.
inline constexpr wchar_t kVerseMenuCaption[] = L"ty";
inline constexpr wchar_t kRemoveVerseCaption[] = L"حذف";
inline constexpr wchar_t kAddToCollectionsCaption[] = L"ارسال الى مجموعات";
inline constexpr int kDesignedCollectionItems = 30;

// The abbreviations window.
inline constexpr wchar_t kAbbreviationsTitle[] = L"اختصارات";
// These name the four fields of BookRow in a different order: shortName is second there and last
// here.
inline constexpr wchar_t kBookNumberHeader[] = L"رقم السفر";
inline constexpr wchar_t kArabicNameHeader[] = L"السفر";
inline constexpr wchar_t kEnglishNameHeader[] = L"الانجليزية";
inline constexpr wchar_t kShortNameHeader[] = L"اختصار";

}  // namespace bible
