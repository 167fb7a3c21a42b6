// Runs SQL text files against a database file: the last step of the data builder, which writes the text database
// as SQL so that it needs no SQLite binding of its own.
//   tovimo_sqlload <database> <file.sql>...
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ReadFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool Execute(sqlite3* db, const std::string& sql, const char* origin) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
  std::fprintf(stderr, "sqlload: %s: %s\n", origin, error ? error : "unknown error");
  sqlite3_free(error);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tovimo_sqlload <database> <file.sql>...\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sqlload: cannot open %s: %s\n", argv[1], sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  // The file is written once from scratch; a failed build is thrown away, so no journal is needed.
  bool ok = Execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", "pragmas");
  for (int i = 2; ok && i < argc; ++i) {
    std::string sql;
    if (!ReadFile(argv[i], sql)) {
      std::fprintf(stderr, "sqlload: cannot read %s\n", argv[i]);
      ok = false;
      break;
    }
    ok = Execute(db, sql, argv[i]);
  }
  if (sqlite3_close(db) != SQLITE_OK) ok = false;
  return ok ? 0 : 1;
}
