#pragma once
// The database layer's own texts, each written once here.

namespace db {

// The text database sits in the program folder under this name.
inline constexpr wchar_t kTextDatabaseFileName[] = L"Tovimo.dll";

// Default of the database password setting. SQLite has no password: the file is not encrypted.
inline constexpr wchar_t kDefaultDatabasePassword[] = L"Wq7#Lm2@Zr9!Kd";

}  // namespace db
