#pragma once
// The main window's text database: the one connection to the file in the program folder and, for each
// feature, the cursors it opens its queries through. No feature opens a query on another's cursor.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace db {

// The database file's full name inside the program folder.
std::wstring TextDatabasePath(const std::wstring& programFolder);

struct QuranCursors {
  Recordset rows, search;
  Recordset pages;  // the page index, kept open for paging
};

struct HadithCursors {
  Recordset rows;
  Recordset graded;  // the graded collection being paged
};

struct BibleCursors {
  Recordset rows, search;
  Recordset commentary;  // kept open for paging
};

struct LibraryCursors {
  Recordset pages;  // the open book's pages, kept open for paging
};

class TextDatabase {
 public:
  explicit TextDatabase(std::wstring file) : file_(std::move(file)) {}
  TextDatabase(const TextDatabase&) = delete;
  TextDatabase& operator=(const TextDatabase&) = delete;

  // Opens the connection on the file, once: a missing or unreadable file leaves it closed, with the reason in
  // connection().Error(), and every later open of a cursor on it fails, until a read or a save opens the file
  // after all (Connection::Open). The password comes from its setting (default kDefaultDatabasePassword).
  bool Open(const std::wstring& password);
  // Closes every cursor and the connection, then opens the file again with the password of the last Open.
  bool Reopen();
  // Closes every cursor, then the connection, so the file is free.
  void Close();
  // Counts the openings of the file. The file is only read, so what a feature read from it holds until this
  // changes.
  std::uint64_t Openings() const { return openings_; }

  Connection& connection() { return connection_; }
  const std::wstring& File() const { return file_; }
  // Every feature's cursors.
  std::array<Recordset*, 12> Cursors();

  QuranCursors quran;
  HadithCursors hadith;
  BibleCursors bible;
  LibraryCursors library;
  Recordset bot;
  Recordset announcements2;
  // The prayer windows' countries and cities.
  Recordset prayer;

 private:
  std::wstring file_, password_;
  Connection connection_;
  std::uint64_t openings_ = 0;
};

}  // namespace db
