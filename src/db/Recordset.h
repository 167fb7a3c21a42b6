#pragma once
// A result set as the callers knew it: opened on a connection, with its record count known at once and every
// direction of movement allowed, with bookmarks, fields by name or position, and add-new / assign / update
// that write one row back to its table.
//
// Most cursors load a client-side snapshot of every row at the open. A keyset cursor over one table (a query
// of the form "select * from <table> ...") holds only the rows' keys, fixed at the open, and reads a row's
// fields when it is visited: a row changed since shows its new values, a row deleted since shows no fields.
// Any other query opened with a keyset cursor is loaded as a snapshot.
//
// Failures are return values: false, an empty optional, or a position at end-of-rows. Nothing throws. A query or
// a row that SQLite could not read leaves its error with the connection, which tells it (Connection::ReadFailed).
// Changes assigned to a row are written only by Update(); moving, closing, reopening or AddNew() drops them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Value.h"

namespace db {

enum class CursorType { Unspecified = -1, ForwardOnly = 0, Keyset = 1, Dynamic = 2, Static = 3 };
enum class LockType { Unspecified = -1, ReadOnly = 1, Pessimistic = 2, Optimistic = 3, BatchOptimistic = 4 };

// Names one row of one opening of a recordset; a bookmark from an earlier opening is refused.
struct Bookmark {
  std::uint64_t opening = 0;
  std::size_t row = 0;
  bool operator==(const Bookmark&) const = default;
};

class Recordset {
 public:
  // Any argument left unspecified takes its value from the previous Open of this recordset, successful or
  // not; a new recordset starts with no connection, a forward-only cursor and read-only locking. Opening an
  // open recordset closes it first. Only queries that return rows are taken.
  bool Open(const Sql& sql, Connection* connection = nullptr, CursorType cursor = CursorType::Unspecified,
            LockType lock = LockType::Unspecified);
  bool IsOpen() const { return open_; }
  void Close();

  // A closed or empty recordset is at both ends, so a loop "until Eof" over a failed query finds no row.
  bool Eof() const;
  bool Bof() const;
  bool MoveNext();
  bool MovePrevious();
  bool MoveFirst();
  bool MoveLast();
  // Moves n rows from the current one; going past either end stops at end-of-rows or start-of-rows.
  bool Move(std::int64_t n);

  // -1 while closed.
  std::int64_t RecordCount() const;

  std::optional<Bookmark> GetBookmark() const;
  bool SetBookmark(const Bookmark& bookmark);

  int FieldCount() const { return static_cast<int>(names_.size()); }
  std::wstring FieldName(int index) const;
  // Empty when there is no current row or no such field; a null field is a Value that IsNull().
  std::optional<Value> Field(std::wstring_view name) const;
  std::optional<Value> Field(int index) const;

  // Writing needs a lock other than read-only and a query of the form "select * from <table> ...".
  bool AddNew();
  bool SetField(std::wstring_view name, Value value);
  // Writes the new or changed row and reads it back, so a new row's id column holds the id it was given.
  bool Update();

  Connection* ActiveConnection() const { return connection_; }
  CursorType Cursor() const { return cursor_; }
  LockType Lock() const { return lock_; }

 private:
  enum class Pending { None, Adding, Editing };

  bool HasCurrentRow() const;
  bool CanWrite() const;
  std::optional<std::size_t> FieldIndex(std::wstring_view name) const;
  bool Load(const std::wstring& sql, const std::vector<Value>& params);
  bool LoadKeys(const std::wstring& sql, const std::vector<Value>& params);
  std::optional<std::vector<Value>> ReadRow(std::int64_t rowid) const;
  std::int64_t Size() const { return static_cast<std::int64_t>(keyset_ ? rowids_.size() : rows_.size()); }
  // The current row's fields; null when there is none or a keyset's row is gone.
  const std::vector<Value>* CurrentRow() const;
  void DropPending() { pending_ = Pending::None; }
  // Every move drops the pending change and, for a keyset, the fields read on the row left.
  void Leave();

  Connection* connection_ = nullptr;
  CursorType cursor_ = CursorType::ForwardOnly;
  LockType lock_ = LockType::ReadOnly;

  bool open_ = false;
  std::uint64_t opening_ = 0;
  std::wstring table_;  // empty when the rows cannot be written back
  std::vector<std::wstring> names_;
  std::vector<std::vector<Value>> rows_;
  std::vector<std::int64_t> rowids_;
  bool keyset_ = false;  // rows_ stays empty; the current row is read into visited_
  mutable std::optional<std::vector<Value>> visited_;
  mutable bool visitedRead_ = false;
  std::int64_t position_ = 0;  // -1 is start-of-rows, rows_.size() end-of-rows

  Pending pending_ = Pending::None;
  std::vector<Value> edited_;
  std::vector<bool> assigned_;
};

}  // namespace db
