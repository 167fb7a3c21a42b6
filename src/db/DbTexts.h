#pragma once
// The database layer's own texts, each written once here.

namespace db {

// The text database sits in the program folder under this name.
inline constexpr wchar_t kTextDatabaseFileName[] = L"Tovimo.dll";

// Default of the database password setting. SQLite has no password: the file is not encrypted.
inline constexpr wchar_t kDefaultDatabasePassword[] = L"Wq7#Lm2@Zr9!Kd";

// A user's change (a list entry, a text, an article, a collection) the database did not take; what the user typed
// stays where it was typed. The cause follows on a line of its own.
inline constexpr wchar_t kStoreFailedMessage[] = L"تعذر حفظ التغيير في قاعدة البيانات";

// At the end of the start-up, when the database could not be opened: this, the file's full name, the cause, then
// what does not work without it.
inline constexpr wchar_t kOpenFailedMessage[] = L"تعذر فتح قاعدة البيانات:";
inline constexpr wchar_t kNeededByMessage[] =
    L"لا تعمل بدونها نصوص القرآن والحديث والمكتبة والكتاب المقدس، ولا قوائم البوت ونصوصه المحفوظة.";
// When a feature reads the database that could not be opened; the cause follows.
inline constexpr wchar_t kNeedsDatabaseMessage[] = L"يحتاج هذا قاعدة البيانات، وقد تعذر فتحها:";
// When a feature's read of the open database failed (a damaged page, a lock); the cause follows.
inline constexpr wchar_t kReadFailedMessage[] = L"تعذرت قراءة النص من قاعدة البيانات:";
// At the end of the start-up, when the file opened read-only: this, the file's full name, then what that means.
inline constexpr wchar_t kReadOnlyDatabaseMessage[] = L"قاعدة البيانات للقراءة فقط:";
inline constexpr wchar_t kReadOnlyMeansMessage[] = L"تقرأ منها النصوص، ولا يحفظ فيها أي تغيير.";

// The causes, one for each FailureCause the person is told.
inline constexpr wchar_t kMissingCause[] = L"الملف غير موجود.";
inline constexpr wchar_t kNotADatabaseCause[] = L"الملف ليس قاعدة بيانات.";
inline constexpr wchar_t kDamagedCause[] = L"الملف تالف.";
inline constexpr wchar_t kNoAccessCause[] = L"لا يستطيع البرنامج الوصول إلى الملف: لا إذن له به، أو يمسكه برنامج آخر.";
inline constexpr wchar_t kReadOnlyCause[] = L"الملف أو مجلده للقراءة فقط.";
inline constexpr wchar_t kDiskFullCause[] = L"القرص ممتلئ.";
inline constexpr wchar_t kLockedCause[] = L"الملف مقفل من برنامج آخر.";
// Any other cause: SQLite's own message follows.
inline constexpr wchar_t kOtherCause[] = L"خطأ من قاعدة البيانات:";

}  // namespace db
