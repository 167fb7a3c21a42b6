#pragma once
// The room bot's own texts, each written once here: what it looks for in room lines, its commands, and the
// captions of its panel.

namespace bot {

// Room lines.
inline constexpr wchar_t kSenderSeparator[] = L": ";
inline constexpr wchar_t kJoinPhrase[] = L" has joined the ";
inline constexpr wchar_t kJoinMark[] = L"***";
inline constexpr wchar_t kWhisperEnd[] = L"***** End Whisper";

// Keyword arguments of a message.
inline constexpr wchar_t kKickKey[] = L"bc! ";
inline constexpr wchar_t kRedDotKey[] = L"rd! ";
inline constexpr wchar_t kAddaKey[] = L"adda! ";
inline constexpr wchar_t kAtKey[] = L"at! ";
inline constexpr wchar_t kSeenKey[] = L"seen! ";
inline constexpr wchar_t kAdKey[] = L"ad! ";
inline constexpr wchar_t kAaKey[] = L"aa! ";
inline constexpr wchar_t kAsKey[] = L"as! ";
inline constexpr wchar_t kAbaKey[] = L"aba! ";
inline constexpr wchar_t kRmKey[] = L"rm! ";
inline constexpr wchar_t kDvKey[] = L"dv! ";
inline constexpr wchar_t kDvSuffix[] = L" dv!";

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
inline constexpr wchar_t kHideWordsCaption[] = L"اخفاء الكلمات";

// Users frame and room commands.
inline constexpr wchar_t kUsersFrame[] = L" المستخدمين";
inline constexpr wchar_t kKickCaption[] = L"طرد";
inline constexpr wchar_t kRedDotCaption[] = L"تنقيط";
inline constexpr wchar_t kRemoveRedDotCaption[] = L"رفع التنقيط";
inline constexpr wchar_t kRedDotRoomCaption[] = L"تنقيط الغرفة";
inline constexpr wchar_t kLowerHandsCaption[] = L"تنزيل الايادي";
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

// Welcome, replies and announcements (their behaviour lives with the canned texts).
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
