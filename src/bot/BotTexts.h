#pragma once
// The room bot's own texts, each written once here: what it looks for in room lines, its commands, and the
// captions of its panel.
#include "bridge/roomtext/ClientLineForms.h"

namespace bot {

// Room lines: the forms the client writes them in.
using bridge::kSenderSeparator;

// Room commands.
inline constexpr wchar_t kNextVerseCommand[] = L"..";
inline constexpr wchar_t kPreviousVerseCommand[] = L"--";
inline constexpr wchar_t kCurrentVerseCommand[] = L"*";
inline constexpr wchar_t kQuranSearchMark[] = L"&";
inline constexpr wchar_t kHadithSearchMark[] = L"#";
inline constexpr wchar_t kNextBibleVerseCommand[] = L"+";
inline constexpr wchar_t kPreviousBibleVerseCommand[] = L"-";
inline constexpr wchar_t kCurrentBibleVerseCommand[] = L".";
inline constexpr wchar_t kBibleSearchMark[] = L"%";
inline constexpr wchar_t kDelegateRedDotCommand[] = L"@red ";
inline constexpr wchar_t kDelegateKickCommand[] = L"@bou ";

inline constexpr const wchar_t* kLinkMarkers[] = {L".com", L".net", L"www", L"http", L".org", L".be", L".tk"};

// Sanction switches.
inline constexpr wchar_t kForbiddenWordSanctionText[] = L"تفعيل التنقيط او الطرد للكلمات غيرمسموح بها";
inline constexpr wchar_t kForbiddenPartialMatchText[] = L"جزئي";
inline constexpr wchar_t kForbiddenExactMatchText[] = L"مطابق";
inline constexpr wchar_t kLinkSanctionText[] = L"تفعيل التنقيط أو الطرد للروابط";
inline constexpr wchar_t kSanctionByKickText[] = L"طرد";
inline constexpr wchar_t kSanctionByDotText[] = L"تنقيط ";
inline constexpr wchar_t kClearTextAfterKickText[] = L"مسح التكست بعد الطرد";
inline constexpr wchar_t kAutoSanctionText[] = L"تفعيل التنقيط والطرد الالي";

// Bot lists.
inline constexpr wchar_t kAutoDotFrame[] = L"تنقيط آلي";
inline constexpr wchar_t kAutoKickFrame[] = L"طرد آلى";
inline constexpr wchar_t kFriendsFrame[] = L"الاصدقاء";
inline constexpr wchar_t kForbiddenWordsFrame[] = L"كلمات غيرمسموح بها";
inline constexpr wchar_t kAddCaption[] = L"اضافة";
inline constexpr wchar_t kDeleteCaption[] = L"حذف";
inline constexpr wchar_t kShowWordsCaption[] = L"اظهار الكلمات";
// The forbidden words' text while they are not shown: barely visible on the list's light background.
inline constexpr unsigned long kPaleWordsColour = 0xF3ECFF;
inline constexpr wchar_t kHideWordsCaption[] = L"اخفاء الكلمات";

// Users frame and room commands.
inline constexpr wchar_t kUsersFrame[] = L" المستخدمين";
inline constexpr wchar_t kKickCaption[] = L"طرد";
inline constexpr wchar_t kRedDotCaption[] = L"تنقيط";
inline constexpr wchar_t kRemoveRedDotCaption[] = L"رفع التنقيط";
inline constexpr wchar_t kRedDotRoomCaption[] = L"تنقيط الغرفة";
inline constexpr wchar_t kLowerHandsCaption[] = L"تنزيل الايادي";
// The end of a sender or a message the room log shows cut short (ShownInRoomLog.h).
inline constexpr wchar_t kRoomLogCutMark[] = L" \u2026";
// The pictures of the hand, microphone and crossed-out camera buttons.
inline constexpr wchar_t kHandPicture[] = L"\u270B";
inline constexpr wchar_t kMicPicture[] = L"\U0001F3A4";
inline constexpr wchar_t kNoCamPicture[] = L"\U0001F6AB";

// Delegate frame, its texts in order.
inline constexpr const wchar_t* kDelegateFrameTexts[] = {
    L"جعل مستخدم(يوزر) يقوم  ببعض بوظائف المشرف( الادمن):",
    L"المستخدم",
    L"الوظائف المتاحة:",
    L"-تنقيط/رفع التنقيط",
    L"-طرد مستخدم(يوزر)",
    L"@Red Merovan",
    L"@Bou Merovan",
    L"يستخدم في حالة ابتعاد الادمن عن الغرفة وعدم وجود مسئول بها",
    L"- تنزيل الآيات والأحاديث والنصوص",
};

// The canned texts' pages, switches and editors.
inline constexpr wchar_t kWelcomePage[] = L"ترحيب واستقبال";
inline constexpr wchar_t kAnnouncementsPage[] = L"اعلانات";
inline constexpr wchar_t kOthersRepliesPage[] = L" الرد الآلي على الآخرين";
inline constexpr wchar_t kOwnRepliesPage[] = L" الرد الآلي على ماتكتب انت";
inline constexpr wchar_t kOthersRepliesFrame[] = L"الرد الآلي على الآخرين";
inline constexpr wchar_t kOwnRepliesFrame[] = L"الرد الآلي على ماتكتب انت";
inline constexpr wchar_t kWelcomeText[] = L"تفعيل الترحيب";
inline constexpr wchar_t kWelcomeKindFrame[] = L"نوع الترحيب";
inline constexpr wchar_t kWelcomePublicText[] = L"عام";
inline constexpr wchar_t kWelcomeByWhisperText[] = L"ويسبر";
inline constexpr wchar_t kOthersAutoReplyText[] = L"تفعيل الرد الآلي عى الآخرين";
inline constexpr wchar_t kOwnAutoReplyText[] = L"تفعيل الرد الآلي عى ما تكتبه أنت";
inline constexpr wchar_t kAnnouncements1Text[] = L"تفعيل إعلانــــات1";
inline constexpr wchar_t kUpdateCaption[] = L"تعديل";
inline constexpr wchar_t kSendCaption[] = L"ارسال";
inline constexpr wchar_t kBoldText[] = L"B";
inline constexpr wchar_t kItalicText[] = L"I";
inline constexpr wchar_t kReplyItalicText[] = L"I ";
inline constexpr wchar_t kUnderlineText[] = L"U";
inline constexpr wchar_t kReplyGradientText[] = L"تلوين";
inline constexpr wchar_t kCalculateCaption[] = L"حساب";
inline constexpr wchar_t kDefaultReplyFontSize[] = L"10";
inline constexpr wchar_t kDefaultSavedCategoryId[] = L"15";
inline constexpr wchar_t kDefaultAnnouncements1Interval[] = L"60";
// Picture buttons: the room view's triangle, the send arrow and the category buttons' signs.
inline constexpr wchar_t kToggleRoomViewPicture[] = L"\u25BC";
inline constexpr wchar_t kSendArrowPicture[] = L"\u2190";
inline constexpr wchar_t kAddCategoryPicture[] = L"+";
inline constexpr wchar_t kDeleteCategoryPicture[] = L"\u00D7";
inline constexpr wchar_t kRenameCategoryPicture[] = L"\u270E";

// The emoticon codes the saved-text editor's buttons insert, by BotButtons index; the blanks belong to them.
struct SavedTextEmoticon {
  int index;
  const wchar_t* code;
};
inline constexpr SavedTextEmoticon kSavedTextEmoticons[] = {
    {17, L" (di) "},      {18, L"  (ri)   "},  {28, L" (y) "},     {29, L"(ru)"},        {30, L"  (*)  "},
    {31, L"(@facebook)"}, {32, L"(@msn)"},     {33, L"(is) "},     {34, L"(su)"},        {35, L" (sr)"},
    {36, L" (sb)"},       {37, L" (N) "},      {38, L" (@aim) "},  {39, L" (@yahoo) "},  {40, L" (@icq) "}};

// Quick texts: the captions and the texts they post.
inline constexpr wchar_t kSalaamCaption[] = L"السلام عليكم";
inline constexpr wchar_t kSalaamText[] = L" (@msn) السلام عليكم ورحمة الله وبركاته (@msn) ";
inline constexpr wchar_t kSalaamReplyCaption[] = L"وعليكم السلام";
inline constexpr wchar_t kSalaamReplyText[] = L" (@msn)  وعليكم السلام ورحمة الله وبركاته (@msn) ";
inline constexpr wchar_t kFarewellCaption[] = L"استودعكم الله";
inline constexpr wchar_t kFarewellText[] =
    L" (@msn) استودعكم الله .. سبحانك اللهم وبحمدك اشهد ان لا اله الا انت استغفرك واتوب اليك (@msn) ";

// The clear-text template window.
inline constexpr wchar_t kClearTextCaption[] = L"مسح التكست";
inline constexpr wchar_t kCloseCaption[] = L"خروج";
inline constexpr wchar_t kClearTextSection[] = L"setting";
inline constexpr wchar_t kClearTextKey[] = L"form10.RichTextBox1";
inline constexpr wchar_t kRoomTitleMark[] = L"$";
// The default filler: 3 lines ".", an empty line, 27 lines ".", then the room's rule and an emoticon.
inline constexpr wchar_t kClearTextDefault[] =
    L".\r\n.\r\n.\r\n\r\n"
    L".\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n"
    L". الغرفة تسير على طريقة أهل السنـة والجماعـة والسلف الصـالح، عقيدةً ومنهجاً وعبادةً وخلقاً، ويُمنع أي شيءٍ يخالف ذلك،"
    L"(@msn)\r\n";

inline constexpr wchar_t kVoiceRoomMark[] = L"- Voice Room";

// The announcement periods of the slider's positions 1 to 10, in bot ticks.
inline constexpr const wchar_t* kAnnouncementSliderIntervals[] = {L"60",  L"120", L"180", L"240", L"300",
                                                                  L"360", L"430", L"490", L"550", L"600"};

// The debate's remaining-time post, in its order.
inline constexpr wchar_t kRemainingTimeOpening[] = L" (O) ";
inline constexpr wchar_t kRemainingTimeLabel[] = L"  [الوقت المتبقي]";
inline constexpr wchar_t kRemainingTimeDashes[] = L"---";
inline constexpr wchar_t kRemainingTimeClosing[] = L"  (O)";

// The second announcement rotation.
inline constexpr wchar_t kAnnouncements2EnabledCaption[] = L"تفعيل إعلانــــات2";
inline constexpr wchar_t kAnnouncements2IntervalText[] = L"كل (ثانية):";

// The debate countdown.
inline constexpr wchar_t kDebateFrame[] = L"توقيت المناظرة";
inline constexpr wchar_t kDebaterNameCaption[] = L"المٌناظر:";
inline constexpr wchar_t kDebaterNameDefault[] = L"Ulvane";
inline constexpr wchar_t kDebateTimeDefault[] = L"00";
inline constexpr wchar_t kDebatePostIntervalCaption[] = L"ارسال آلي كل";
inline constexpr wchar_t kDebateStartCaption[] = L"بدء التوقيت";
inline constexpr wchar_t kDebatePauseCaption[] = L"إيقاف مؤقت";
inline constexpr wchar_t kDebateStopCaption[] = L"إيقاف";
inline constexpr wchar_t kDebatePostNowCaption[] = L"إرسال التوقيت الآن";
inline constexpr wchar_t kEnterTimeMessage[] = L"أدخل الوقت";
inline constexpr wchar_t kDebateMessageTitle[] = L"Tovimo";

}  // namespace bot
