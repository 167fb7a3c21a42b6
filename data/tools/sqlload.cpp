// Writes the text database from the builder's files, in one transaction:
//   tovimo_sqlload <database> <step>...
// A step ending in ".sql" is SQL text of the builder's own (schema, index fills); any other step is a rows
// file (data/builder/rowFile.mjs), whose values are inserted through bound parameters, never as SQL text.
// The SQL text can call ReplaceString(text), the program's own letter folding, to fill the folded page tables.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/Utf8.h"
#include "library/ReplaceString.h"

namespace {

// ReplaceString(text) in SQL: the folded text, Null for Null.
void ReplaceStringFunction(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  const std::string folded = db::Utf8FromWide(library::ReplaceString(db::WideFromUtf8(text ? text : "")));
  sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void Execute(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

class RowReader {
 public:
  explicit RowReader(std::string data) : data_(std::move(data)) {}
  bool AtEnd() const { return pos_ >= data_.size(); }

  std::string Line() {
    const auto end = data_.find('\n', pos_);
    if (end == std::string::npos) throw std::runtime_error("rows file ends inside a line");
    std::string line = data_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return line;
  }

  // Binds the next value as parameter `index` of `statement`.
  void BindNext(sqlite3_stmt* statement, int index) {
    const std::string head = Line();
    if (head.empty()) throw std::runtime_error("empty value in rows file");
    int rc = SQLITE_OK;
    switch (head[0]) {
      case 'N': rc = sqlite3_bind_null(statement, index); break;
      case 'I': rc = sqlite3_bind_int64(statement, index, std::stoll(head.substr(1))); break;
      case 'R': rc = sqlite3_bind_double(statement, index, std::stod(head.substr(1))); break;
      case 'S': {
        const std::size_t length = std::stoull(head.substr(1));
        if (pos_ + length + 1 > data_.size() || data_[pos_ + length] != '\n') {
          throw std::runtime_error("text value runs past its length");
        }
        rc = sqlite3_bind_text64(statement, index, data_.data() + pos_, length, SQLITE_TRANSIENT, SQLITE_UTF8);
        pos_ += length + 1;
        break;
      }
      default: throw std::runtime_error("unknown value kind in rows file: " + head);
    }
    if (rc != SQLITE_OK) throw std::runtime_error("cannot bind a value");
  }

 private:
  std::string data_;
  std::size_t pos_ = 0;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

void LoadRows(sqlite3* db, const std::string& path) {
  RowReader reader(ReadFile(path));
  while (!reader.AtEnd()) {
    const auto header = Words(reader.Line());
    const auto count = Words(reader.Line());
    if (header.size() < 3 || header[0] != "TABLE" || count.size() != 2 || count[0] != "ROWS") {
      throw std::runtime_error("malformed table header in " + path);
    }
    // Table and column names come from the builder's own code, never from the data.
    std::string sql = "INSERT INTO " + header[1] + " (";
    std::string params;
    for (std::size_t i = 2; i < header.size(); ++i) {
      sql += (i > 2 ? ", " : "") + header[i];
      params += (i > 2 ? ", ?" : "?");
    }
    sql += ") VALUES (" + params + ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(header[1] + ": " + sqlite3_errmsg(db));
    }
    const int columns = static_cast<int>(header.size() - 2);
    const long long rows = std::stoll(count[1]);
    try {
      for (long long r = 0; r < rows; ++r) {
        for (int c = 1; c <= columns; ++c) reader.BindNext(statement, c);
        if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(header[1] + ": " + sqlite3_errmsg(db));
        sqlite3_reset(statement);
      }
    } catch (...) {
      sqlite3_finalize(statement);
      throw;
    }
    sqlite3_finalize(statement);
  }
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tovimo_sqlload <database> <step>...\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sqlload: cannot open %s: %s\n", argv[1], sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  int status = 0;
  std::string step = "pragmas";
  if (sqlite3_create_function_v2(db, "ReplaceString", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                 ReplaceStringFunction, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sqlload: cannot register ReplaceString: %s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  try {
    // The file is written once from scratch; a failed build is thrown away, so no journal is needed.
    Execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
    for (int i = 2; i < argc; ++i) {
      step = argv[i];
      if (EndsWith(step, ".sql")) {
        Execute(db, ReadFile(step));
      } else {
        LoadRows(db, step);
      }
    }
    step = "commit";
    Execute(db, "COMMIT;");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sqlload: %s: %s\n", step.c_str(), error.what());
    status = 1;
  }
  if (sqlite3_close(db) != SQLITE_OK) status = 1;
  return status;
}
