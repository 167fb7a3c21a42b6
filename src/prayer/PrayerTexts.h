#pragma once
// The prayer panel's own texts, each written once here.

namespace prayer {

inline constexpr wchar_t kPrayerTimesFrame[] = L"مواقيت الصلاة";
inline constexpr const wchar_t* kPrayerNames[] = {L"الفجر:", L"الشروق:", L"الظهر:", L"العصر:", L"المغرب:",
                                                  L"العشاء:"};
inline constexpr wchar_t kPrayerAlertText[] = L"تفعيل";
inline constexpr wchar_t kCityText[] = L"المدينة:";
// The city an empty city box is filled with at the end of the start-up.
inline constexpr wchar_t kDefaultPrayerCity[] = L"القاهرة";
inline constexpr const wchar_t* kLocationNames[] = {L"خط الطول:", L"خط العرض:", L"المنطقة الزمنية:"};
// The zone box's tip: the alarms follow the computer's clock, so the zone is the offset that clock keeps now.
inline constexpr wchar_t kTimeZoneTip[] =
    L"اكتب فرق التوقيت عن غرينتش الذي تعمل به ساعة الجهاز الآن (التوقيت الصيفي في الصيف) ليؤذن المنبه حين تبلغ "
    L"الساعة وقت الصلاة";
// Beside the place boxes when an edit ended with something that is no place in them.
inline constexpr wchar_t kNoPlaceNotice[] = L"ما كُتب في خانات الموقع ليس موقعًا صحيحًا، فبقي المنبّه على الموقع السابق";
inline constexpr wchar_t kAnnouncements2Frame[] = L"الإعلانات الموقوتة";
inline constexpr wchar_t kComputeCaption[] = L"حساب";
inline constexpr wchar_t kPrayerSettingsCaption[] = L"ضبط المواقيت";
inline constexpr wchar_t kAdhanSoundButtonCaption[] = L"صوت الاذان";
inline constexpr wchar_t kClockFrame[] = L"الساعة والتنبيهات";
inline constexpr wchar_t kClockCaption[] = L"الساعة:";
inline constexpr wchar_t kDateCaption[] = L"التاريخ:";
inline constexpr wchar_t kCountdownCaption[] = L"المتبقي";

// The prayers as the adhan window and the five-minutes window name them, Fajr to Isha.
inline constexpr const wchar_t* kAdhanPrayerNames[] = {L"الفجـر", L"الظهـر", L"العصـر", L"المغـرب", L"العشـاء"};
inline constexpr const wchar_t* kAlertPrayerNames[] = {L"الفجر", L"الظهر", L"العصر", L"المغرب", L"العشاء"};
inline constexpr wchar_t kIqamaCaption[] = L"قوموا الى صلاتكم يرحمكم الله حان الآن موعد اقامة صلاة";
inline constexpr wchar_t kEarlyWarningCaption[] = L"باقي 5 دقائق على أذان ";

// The prayer-alarm settings window.
inline constexpr wchar_t kPrayerAlarmSettingsCaption[] = L"منبه الصلاة";
inline constexpr wchar_t kSendToRoomCaption[] = L"ارسال للغرفة";
inline constexpr wchar_t kEarlyAndIqamaCaption[] = L"  تنبيه قبل وبعد الأذان";
inline constexpr wchar_t kCountryCaption[] = L"الدولـة:";
inline constexpr wchar_t kCityCaption[] = L"المدينة:";
inline constexpr wchar_t kComputeCityCaption[] = L"حساب المواقيت";
inline constexpr wchar_t kPrayerAlarmSettingsExitCaption[] = L"خــــروج";
inline constexpr wchar_t kLatitudeCaption[] = L"خط العرض :";
inline constexpr wchar_t kLongitudeCaption[] = L"خط الطول :";
inline constexpr wchar_t kZoneCaption[] = L"فرق التوقيت عن غرينتش :";
inline constexpr wchar_t kTimesTitle[] = L"مواعيد الصللاة";
inline constexpr wchar_t kCountryKeyCaption[] = L"Label9";
inline constexpr wchar_t kChooseCityMessage[] = L"فضلا اختر الدولة والمدينة أولا ";
inline constexpr const wchar_t* kPrayerAlarmSettingsTimeNames[] = {L"الفجر", L"الشروق", L"الظهر", L"العصر", L"المغرب", L"العشاء"};
inline constexpr wchar_t kTimesFont[] = L"Arabic Transparent";

// Settings of the prayer-alarm settings window, in section "setting": read under one spelling, written under
// another (keys ignore case).
inline constexpr wchar_t kPrayerAlarmSettingsSection[] = L"setting";
struct PrayerAlarmSettingKey {
  const wchar_t* read;
  const wchar_t* written;
};
inline constexpr PrayerAlarmSettingKey kEarlyAndIqamaKey{L"Form5.xpcheck1.Value", L"form5.xpCheck1.Value"};
inline constexpr PrayerAlarmSettingKey kCityKey{L"Form5.Combo2.text", L"form5.Combo2.Text"};
inline constexpr PrayerAlarmSettingKey kCountryKey{L"Form5.Combo1.text", L"form5.Combo1.Text"};
inline constexpr PrayerAlarmSettingKey kLongitudeKey{L"Form5.xpTextBox1.text", L"form5.xpTextBox1.Text"};
inline constexpr PrayerAlarmSettingKey kLatitudeKey{L"Form5.xpTextBox2.text", L"form5.xpTextBox2.Text"};
inline constexpr PrayerAlarmSettingKey kTimeZoneKey{L"Form5.xpTextBox3.text", L"form5.xpTextBox3.Text"};
inline constexpr PrayerAlarmSettingKey kSendToRoomKey{L"Form5.check1.Value", L"form5.Check1.Value"};

// The adhan sound options window.
inline constexpr wchar_t kAdhanSoundCaption[] = L"صوت الأذان";
inline constexpr wchar_t kSoundFrameCaption[] = L"صوت الخلفي (عند الأذان)";
inline constexpr wchar_t kBrowseCaption[] = L"استعراض";
inline constexpr wchar_t kOkCaption[] = L"موافق";
inline constexpr wchar_t kCancelCaption[] = L"الغاء ";
inline constexpr wchar_t kApplyCaption[] = L"تطبيق";
inline constexpr wchar_t kPictureFrameCaption[] = L"خلفية عند الآذان";
inline constexpr wchar_t kPictureBrowseCaption[] = L".........";
inline constexpr wchar_t kSoundDialogTitle[] = L"حدد ملف صوتي";
inline constexpr wchar_t kPictureDialogTitle[] = L"حدد صورة";
// Description and pattern pairs, each ended by a null, the list by a second one.
inline constexpr wchar_t kSoundFilter[] =
    L"Audio Files (*.wav,*.mp3;*.wma)\0*.wav;*.mp3;*.wma\0Wave Files (*.wav)\0*.wav\0MPEG-3 (*.mp3)\0*.mp3\0"
    L"Windows Media Audio (*.wma)\0*.wma\0All Files (*.*)\0*.*\0";
inline constexpr wchar_t kPictureFilter[] =
    L"Picture Files (*.bmp,*.dib,*.gif,*.jpg\0*.bmp;*.dib;*.gif;*.jpg\0Bitmaps (*.bmp;*.dib)\0*.bmp;*.dib\0"
    L"GIF Images (*.gif)\0*.gif\0JPEG Images (*.jpg)\0*.jpg\0";
inline constexpr wchar_t kAdhanSection[] = L"Setting";
inline constexpr wchar_t kSoundKey[] = L"Sound";
inline constexpr wchar_t kPictureKey[] = L"Pic";
inline constexpr wchar_t kDefaultAdhanSound[] = L"2.mp3";


// The adhan window and the five-minutes window.
inline constexpr wchar_t kAdhanCaption[] = L"حان الآن موعد أذان";
inline constexpr wchar_t kMuteCaption[] = L"كتم الصوت";
inline constexpr wchar_t kAdhanExitCaption[] = L"خروج";
inline constexpr wchar_t kAlertExitCaption[] = L"خــروج";
inline constexpr wchar_t kPostStart[] = L"(O) (sr) ";
inline constexpr wchar_t kPostStartWithoutCity[] = L"(O) (sr)(@msn)  ";
inline constexpr wchar_t kAdhanPostEndWithoutCity[] = L" (sr) (O) ";
inline constexpr wchar_t kByTimeOf[] = L" حسب توقيت ";
inline constexpr wchar_t kAdhanPostEnd[] = L" (sr) (O)";
inline constexpr wchar_t kAlertPostEndWithoutCity[] = L"(sr) (O) ";
inline constexpr wchar_t kAlertPostEnd[] = L"(sr) (O)";
inline constexpr wchar_t kNoticeStart[] = L"(O)  ";
inline constexpr wchar_t kIshaNotice[] = L"تنبيه: صلاة العشــاء الساعة ";
inline constexpr wchar_t kFajrNotice[] = L"تنبيه: صلاة الفجــر الساعة ";
inline constexpr wchar_t kNoticeEnd[] = L" (O) ";
inline constexpr wchar_t kNoticeWord[] = L"تنبيه:";
inline constexpr wchar_t kAlertFont[] = L"Traditional Arabic";

}  // namespace prayer
