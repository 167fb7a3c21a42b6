#pragma once
// The media panel's own texts, each written once here.

namespace media {

inline constexpr wchar_t kNowPlayingTemplateText[] = L"نص الإعلان عما يُستمع إليه الآن:";
inline constexpr wchar_t kConverterButtonCaption[] = L"محول صوتيات وفيديو";
// What an empty now-playing template is filled with at the end of the start-up.
inline constexpr wchar_t kDefaultNowPlayingTemplate[] =
    L" (sb)(mu) %m تستمعون الآن الى %r  حيـاكم الله في غرفة (mu)  (sb)";

// The file dialogs' filters: each description and pattern ends in a NUL, the list in a second one.
inline constexpr wchar_t kOpenFilter[] =
    L"كل الملفات\0*.*\0Mp3 File\0*.Mp3\0Wav File\0*.wav\0RM File\0*.rm\0ملفات فيديو\0*.wmv;*.avi;*.flv;*.rmvb;*.3gp;*.asf\0";
inline constexpr wchar_t kSaveFilter[] = L"Mp3 File\0*.Mp3\0";
inline constexpr wchar_t kTooManyFilesMessage[] = L"الملفات المختارة أكثر مما تتسع له القائمة مرة واحدة، اختر عددا أقل";
inline constexpr wchar_t kTooManyFilesTitle[] = L"تنبية";

// The playlist.
inline constexpr wchar_t kAddToListCaption[] = L"اضافة للقائمة";
inline constexpr wchar_t kRemoveSelectedCaption[] = L"مسح محدد";
inline constexpr wchar_t kClearListCaption[] = L"مسح القائمة";
inline constexpr wchar_t kAutoNextCaption[] = L"انتقال تلقائي";
inline constexpr wchar_t kAnnounceCaption[] = L"ارسال للغرفة";
inline constexpr wchar_t kClearQuestion[] = L"هل تريد مسح القائمة.؟";
inline constexpr wchar_t kClearedMessage[] = L"تم المسح بنجاح";
inline constexpr wchar_t kPlaylistMessageTitle[] = L"تنبية";
// Flags of the playlist's open dialog: explorer style, several files, each must exist.
inline constexpr unsigned kPlaylistOpenFlags = 0x81200;
// The emoticon code around a title started by a double click.
inline constexpr wchar_t kMsnCode[] = L"(@msn)";
inline constexpr wchar_t kTitlePlaceholder[] = L"%m";
inline constexpr wchar_t kRoomPlaceholder[] = L"%r";
inline constexpr wchar_t kVoiceRoomEnding[] = L"- Voice Room";
inline constexpr wchar_t kTimeSeparator[] = L" / ";
inline constexpr int kNoticeTitleColouredLength = 150;
inline constexpr int kNoticePoints = 8;

// The player's bar ("ايقاف مؤقت" is the recorder's kPauseCaption); "تشغيل" also starts the live chooser's stream.
inline constexpr wchar_t kPlayCaption[] = L"تشغيل";
inline constexpr wchar_t kStopCaption[] = L"ايقاف";
inline constexpr wchar_t kVolumeCaption[] = L"الصوت";
inline constexpr wchar_t kMuteCaption[] = L"كتم";

// Live radio and TV.
inline constexpr wchar_t kLiveChooserStart[] = L"قنوات وراديو (بث مباشر)";
inline constexpr const wchar_t* kLiveChooserRows[] = {
    L"راديو الشيخ محمد صديق المنشاوي 24 ساعة",
    L"راديو الشيخ عبد الباسط عبد الصمد ",
    L"اذاعة القرآن الكريم من القاهرة",
    L"قناة الحكمة",
    L"قناة المجد للقران الكريم",
    L"قناة الناس",
    L"قناة الرحمة",
    L"قناة Tovimo",
    L"راديو  قرآن مشاهير القـراء",
    L"قناة اقرأ",
    L"قناة الهدىHuda-Tv",
    L"من مكة المكرمة",
    L"قناة الجزيرة مباشر مصر",
    L"قناة الجزيرة",
};
// The chooser's row that opens the TV window by its row, and the texts that open it by the chooser's text.
inline constexpr int kTvWindowRow = 3;
inline constexpr const wchar_t* kTvWindowTexts[] = {L"قناة الناس", L"قناة الرحمة", L"قناة الجزيرة مباشر مصر",
                                                    L"قناة الجزيرة", kLiveChooserStart};
inline constexpr wchar_t kTvWindowCaptionText[] = L"(بث مباشر)";
inline constexpr int kTvWindowCaptionIndent = 72;
inline constexpr wchar_t kTvHelpCaption[] = L"؟";
// The TV window's picture buttons name their channel, in the order of kChannelButtons (LiveTvWindow.h).
inline constexpr const wchar_t* kChannelNames[] = {L"صفا",           L"اقرأ",        L"دليل",      L"الجزيرة",
                                                   L"الجزيرة مباشر مصر", L"الجزيرة مباشر", L"المجد للقرآن", L"الحديث",
                                                   L"الناس",         L"الرحمة",      L"المجد"};
inline constexpr wchar_t kTvRadioName[] = L"إذاعة القرآن";

// Web views.
inline constexpr wchar_t kNoWebPagesText[] = L"لا يمكن عرض صفحات الويب هنا";
inline constexpr wchar_t kPartnersCaption[] = L"الاصدقاء";
inline constexpr wchar_t kWidenCaption[] = L">";
inline constexpr wchar_t kNarrowCaption[] = L"<";

}  // namespace media
