#pragma once
// Read access to the fixture database that scripts/make-database --fixture writes beside the build folders.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data_test {

// BUILD_ROOT of the running build: the parent of TOVIMO_BINARY_DIR.
std::string BuildRoot();
std::string FixturePath();

class Database {
 public:
  // Opens the file read-only, or a private in-memory copy of it that may be changed.
  enum class Mode { ReadOnly, PrivateCopy };
  explicit Database(const std::string& path, Mode mode = Mode::ReadOnly);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* handle() const { return db_; }
  void Execute(const std::string& sql);
  std::int64_t Integer(const std::string& sql);
  // The first column of the first row; nullopt for Null or no row.
  std::optional<std::string> Text(const std::string& sql);
  std::vector<std::int64_t> Integers(const std::string& sql);
  std::vector<std::string> Texts(const std::string& sql);
  // Column names in table order, as PRAGMA table_info gives them.
  std::vector<std::string> Columns(const std::string& table);

 private:
  sqlite3_stmt* Prepare(const std::string& sql);
  sqlite3* db_ = nullptr;
};

}  // namespace data_test
