#pragma once
// The database layer's own texts, each written once here.

namespace db {

// The text database sits in the program folder under this name.
inline constexpr wchar_t kTextDatabaseFileName[] = L"Tovimo.dll";

// Default of the database password setting. SQLite has no password: the file is not encrypted.
inline constexpr wchar_t kDefaultDatabasePassword[] = L"Wq7#Lm2@Zr9!Kd";

// A user's change (a list entry, a text, an article, a collection) the database did not take; what the user typed
// stays where it was typed.
inline constexpr wchar_t kStoreFailedMessage[] = L"تعذر حفظ التغيير في قاعدة البيانات";

}  // namespace db
