#pragma once
// The shell's own texts, each written once here.

namespace shell {

inline constexpr wchar_t kMainWindowCaption[] =
    L"برنامج Tovimo [3.05]-[وَمَا أَرْسَلْنَاكَ إِلَّا رَحْمَةً لِّلْعَالَمِينَ] ";

// Tray menu.
inline constexpr wchar_t kTrayMenuFile[] = L"ملف";
inline constexpr wchar_t kTrayAbout[] = L"عن البرنامج";
inline constexpr wchar_t kTrayPrayerTimes[] = L"مواقيت الصلاة";
inline constexpr wchar_t kTrayAlwaysOnTop[] = L"في المقدمة دائما";
inline constexpr wchar_t kTrayHide[] = L"تصغير  بجوار الساعة";
inline constexpr wchar_t kTrayRestore[] = L"استعادة";
inline constexpr wchar_t kTrayExit[] = L"خروج";
inline constexpr const wchar_t* kTrayPrayerPrefixes[] = {L" الفجــــــر: ", L" الظهــــــر: ", L" العصــــــر: ",
                                                         L" المغــــــرب: ", L" العشـــــاء: "};

// The main window's feature tabs, in page order.
inline constexpr const wchar_t* kFeatureTabs[] = {L"البوت",           L"القرآن الكريم", L"الحديث", L"ردود شبهات",
                                                  L"الكتاب المقدس", L"مواقيت الصلاة", L"الوسائط", L"مواقع"};
inline constexpr wchar_t kRoomChooserLabel[] = L"الغرفة:";

// Main-window buttons of the shell.
inline constexpr wchar_t kHideToTrayCaption[] = L"ـــ";
inline constexpr wchar_t kAboutButtonCaption[] = L"؟";

// About window.
inline constexpr wchar_t kAboutCaption[] = L"عن البرنامج";
inline constexpr wchar_t kAboutBasmala[] = L"بسم الله الرحمن الرحيم";
inline constexpr wchar_t kAboutVersionLine[] = L"برنامج Tovimo الاصدار (3.05)-- 1433 هجرية";
inline constexpr wchar_t kAboutDedicationTitle[] = L"اهداء للأخوة الدعاة  وطلبة العلم";
inline constexpr wchar_t kAboutDedications[] =
    L"اهداء إلى كل مرابط على ثغر من ثغور الاسلام\r\n"
    L"اهداء إلى كل مهاجر في سبيل الله\r\n"
    L"اهداء إلى من رفعوا راية الاسلام\r\n"
    L"اهداء إلى  الذابين عن عرض النبى -صلى الله عليه وسلم -وآله الأطهار وصحبه الأخيار \r\n"
    L"اهداء إلى كل من ضحي بالغالي و النفيس لأجل هذا الدين\r\n";
inline constexpr wchar_t kAboutPrayer[] =
    L"ربنا تقبل منا انك أنت السميع العليم ، وتب علينا انك أنت التواب الرحيم";
inline constexpr wchar_t kAboutAskDua[] = L"اسألكم الدعــاء";
inline constexpr wchar_t kAboutBrother[] = L"أخوكم Merovan";
inline constexpr wchar_t kAboutAuthor[] = L"Merovan";
inline constexpr wchar_t kAboutContactTitle[] = L"للتواصل والاستفسار عن البرنامج:";
inline constexpr wchar_t kAboutUpdateButton[] = L"تحديث";
inline constexpr wchar_t kAboutSoundFile[] = L"1.mp3";

// Update check.
inline constexpr wchar_t kVersionFileName[] = L"v2.TXT";
inline constexpr wchar_t kNotOnlineMessage[] = L"للأسف أنت غير متصل بالإنترنت !!";
inline constexpr wchar_t kNotOnlineTitle[] = L"الاتصال بالنت";
inline constexpr wchar_t kServerProblemMessage[] = L"هنالك مشكلة بالاتصال بالمخدم .. عاود التحديث لاحقاً !!";
inline constexpr wchar_t kServerProblemTitle[] = L"مشكلة بالمخدم";
// The version file could not be stored in the program folder, or a file of its name is there already.
inline constexpr wchar_t kFolderNotWritableMessage[] =
    L"تعذر حفظ ملف التحديث لأن مجلد البرنامج لا يقبل الكتابة (كأن يكون البرنامج مثبتاً داخل Program Files) .. "
    L"شغّل البرنامج من مجلد يقبل الكتابة ثم عاود التحديث !!";
inline constexpr wchar_t kFolderNotWritableTitle[] = L"مجلد البرنامج";
inline constexpr wchar_t kVersionFileInTheWayMessage[] =
    L"يوجد في مجلد البرنامج ملف باسم v2.TXT تركه انقطاع سابق أو نسخة أخرى من البرنامج .. "
    L"احذفه أو أغلق النسخة الأخرى ثم عاود التحديث !!";
inline constexpr wchar_t kVersionFileInTheWayTitle[] = L"ملف التحديث";
inline constexpr wchar_t kNewerVersionPrefix[] = L"يتوفر الآن إصدار أحدث هو الإصدار رقم : ";
inline constexpr wchar_t kDownloadLinkCaption[] = L"اضغط هنا لتحميله";
// The update button's caption while the check runs.
inline constexpr wchar_t kCheckingForUpdateCaption[] = L"جاري التحقق ...";
inline constexpr wchar_t kLatestVersionMessage[] = L"أنت تملك أحدث إصدار من البرنامج";

// The running version, compared against the version file.
inline constexpr wchar_t kCurrentVersion[] = L"3.05";

// The log's notes of the program's start and end.
inline constexpr char kStartedNote[] = "Tovimo started, version ";
inline constexpr char kEndedNote[] = "Tovimo ended, exit code ";
inline constexpr char kNoMainWindowNote[] = "Tovimo ended: its main window could not be made";

// Addresses the user can change in the store; these are the values on a new store.
inline constexpr wchar_t kAddressSection[] = L"Addresses";
inline constexpr wchar_t kUpdateAddressKey[] = L"UpdateAddress";
inline constexpr wchar_t kContactPageKey[] = L"ContactPage";
inline constexpr wchar_t kStartPictureKey[] = L"StartPicture";
inline constexpr wchar_t kDefaultUpdateAddress[] = L"https://tovimo.example/update/v2.txt";
inline constexpr wchar_t kDefaultContactPage[] = L"https://tovimo.example/contact";

// The database password is a setting; a new store reads the database layer's default.
inline constexpr wchar_t kDatabaseSection[] = L"Database";
inline constexpr wchar_t kDatabasePasswordKey[] = L"Password";

}  // namespace shell
