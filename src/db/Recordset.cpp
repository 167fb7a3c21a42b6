/*
 * Runs a query, holds its rows or only their rowids in memory, and moves a position over them.
 * Open first tries the rowid variants from Dialect, which make the rows writable through table_,
 * and falls back to the plain query as a snapshot that cannot be written. SetField and AddNew
 * collect values in edited_ and assigned_, and Update turns them into one statement and reads the
 * row back. Moving to another row passes through Leave, which drops pending values and the cached
 * keyset row.
 */
#include "db/Recordset.h"

#include <sqlite3.h>

#include <atomic>

#include "db/Dialect.h"
#include "db/Statement.h"
#include "db/Utf8.h"
#include "log/Log.h"

namespace db {
namespace {

// Searches open recordsets on worker threads too.
std::uint64_t NextOpening() {
  // Shared by all recordsets and counted from 1, so two openings never get the same number and a
  // bookmark cannot match another recordset's opening.
  static std::atomic<std::uint64_t> counter = 0;
  return ++counter;
}

// A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
std::wstring QuoteName(std::wstring_view name) {
  std::wstring quoted = L"\"";
  for (wchar_t c : name) {
    quoted += c;
    if (c == L'"') quoted += c;
  }
  return quoted + L"\"";
}

}  // namespace

bool Recordset::Open(const Sql& sql, Connection* connection, CursorType cursor, LockType lock) {
  Close();
  // These settings are kept before anything can fail, so a later Open may leave them out even
  // after a failed one.
  if (connection) connection_ = connection;
  if (cursor != CursorType::Unspecified) cursor_ = cursor;
  if (lock != LockType::Unspecified) lock_ = lock;
  if (!connection_ || !connection_->ReadyToRead()) return false;
  try {
    const std::wstring text = TranslateDialect(sql.Text());
    if (const auto single = RecogniseSingleTableQuery(text)) {
      // Must be set before loading: Load takes a filled table_ as the sign that the last column is
      // the rowid, and LoadKeys builds its column query from it.
      table_ = single->table;
      const bool loaded = cursor_ == CursorType::Keyset ? LoadKeys(single->keysetSql, sql.Params())
                                                        : Load(single->keyedSql, sql.Params());
      if (loaded) return true;
      // The rowid variant can fail where the plain query works, for instance on a table declared
      // WITHOUT ROWID. Clearing the name makes Load show every column and CanWrite refuse changes.
      table_.clear();
    }
    // Only a failure of this last attempt is reported; the failed rowid variant before it stays
    // silent.
    if (Load(text, sql.Params())) return true;
    connection_->ReadFailed(text);
    return false;
  } catch (...) {  // only memory exhaustion can land here
    tovimo::log::CaughtFailure("opening a recordset");
    Close();
    return false;
  }
}

bool Recordset::Load(const std::wstring& sql, const std::vector<Value>& params) {
  Statement statement = Prepare(connection_->Handle(), sql, params);
  if (!statement) return false;
  const int columns = sqlite3_column_count(statement.get());
  const bool keyed = !table_.empty();
  // The rowid added by the keyed query is hidden from the callers: of 4 columns, 0 to 2 become
  // fields and column 3 goes to rowids_.
  const int visible = keyed ? columns - 1 : columns;
  // A statement without result columns is refused here before it is stepped, so it does not run.
  if (visible <= 0) return false;
  std::vector<std::wstring> names;
  for (int c = 0; c < visible; ++c) {
    const char* name = sqlite3_column_name(statement.get(), c);
    names.push_back(WideFromUtf8(name ? name : ""));
  }
  std::vector<std::vector<Value>> rows;
  std::vector<std::int64_t> rowids;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::vector<Value> row;
    row.reserve(visible);
    for (int c = 0; c < visible; ++c) row.push_back(ColumnValue(statement.get(), c));
    rows.push_back(std::move(row));
    if (keyed) rowids.push_back(sqlite3_column_int64(statement.get(), visible));
  }
  // The members are filled only after the last row was read without error; a read that breaks off
  // leaves the recordset closed instead of showing part of the rows.
  if (rc != SQLITE_DONE) return false;
  names_ = std::move(names);
  rows_ = std::move(rows);
  rowids_ = std::move(rowids);
  keyset_ = false;
  position_ = 0;
  opening_ = NextOpening();
  open_ = true;
  return true;
}

// The first statement is prepared only for its column names and is not stepped; the second
// collects the rowids in the query's order.
bool Recordset::LoadKeys(const std::wstring& sql, const std::vector<Value>& params) {
  // The fields are those of the table's own rows, as ReadRow reads them.
  Statement columns = Prepare(connection_->Handle(), L"select * from " + table_, {});
  if (!columns) return false;
  std::vector<std::wstring> names;
  for (int c = 0; c < sqlite3_column_count(columns.get()); ++c) {
    const char* name = sqlite3_column_name(columns.get(), c);
    names.push_back(WideFromUtf8(name ? name : ""));
  }
  if (names.empty()) return false;
  Statement statement = Prepare(connection_->Handle(), sql, params);
  if (!statement) return false;
  std::vector<std::int64_t> rowids;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) rowids.push_back(sqlite3_column_int64(statement.get(), 0));
  if (rc != SQLITE_DONE) return false;
  names_ = std::move(names);
  rows_.clear();
  rowids_ = std::move(rowids);
  keyset_ = true;
  visitedRead_ = false;
  position_ = 0;
  opening_ = NextOpening();
  open_ = true;
  return true;
}

// The connection, cursor and lock stay as they are, because the next Open may rely on them.
void Recordset::Close() {
  open_ = false;
  table_.clear();
  names_.clear();
  rows_.clear();
  rowids_.clear();
  keyset_ = false;
  position_ = 0;
  Leave();
}

void Recordset::Leave() {
  DropPending();
  visited_.reset();
  visitedRead_ = false;
}

const std::vector<Value>* Recordset::CurrentRow() const {
  if (!HasCurrentRow()) return nullptr;
  if (!keyset_) return &rows_[position_];
  // visitedRead_ is separate from visited_ so that a row found deleted is remembered as such and
  // not queried again for each field.
  if (!visitedRead_) {
    visited_ = ReadRow(rowids_[position_]);
    visitedRead_ = true;
  }
  return visited_ ? &*visited_ : nullptr;
}

// position_ runs from -1 to Size(). An empty recordset rests at 0, which is already its end.
bool Recordset::Eof() const { return !open_ || position_ >= Size(); }
bool Recordset::Bof() const { return !open_ || Size() == 0 || position_ < 0; }
bool Recordset::HasCurrentRow() const { return !Eof() && !Bof(); }

// Stepping off the last row still returns true and lands on Eof; only a further call returns
// false. From start-of-rows it goes to the first row.
bool Recordset::MoveNext() {
  if (Eof()) return false;
  Leave();
  ++position_;
  return true;
}

bool Recordset::MovePrevious() {
  if (Bof()) return false;
  Leave();
  --position_;
  return true;
}

bool Recordset::MoveFirst() {
  if (!open_ || Size() == 0) return false;
  Leave();
  position_ = 0;
  return true;
}

bool Recordset::MoveLast() {
  if (!open_ || Size() == 0) return false;
  Leave();
  position_ = Size() - 1;
  return true;
}

bool Recordset::Move(std::int64_t n) {
  if (!open_ || Size() == 0 || (n > 0 && Eof()) || (n < 0 && Bof())) return false;
  Leave();
  const std::int64_t size = Size();
  if (n > 0) {
    // Comparing with the distance left avoids overflow for a huge n. With 10 rows at position 7, n
    // = 5 exceeds 3 and gives 10; backwards from position 2, n = -5 is below -3 and gives -1.
    position_ = n > size - position_ ? size : position_ + n;
  } else {
    position_ = n < -1 - position_ ? -1 : position_ + n;
  }
  return true;
}

std::int64_t Recordset::RecordCount() const { return open_ ? Size() : -1; }

std::optional<Bookmark> Recordset::GetBookmark() const {
  if (!HasCurrentRow()) return std::nullopt;
  return Bookmark{opening_, static_cast<std::size_t>(position_)};
}

bool Recordset::SetBookmark(const Bookmark& bookmark) {
  // Rows are only appended during an opening, so a row number stays valid until the recordset is
  // closed or reopened.
  if (!open_ || bookmark.opening != opening_ || bookmark.row >= static_cast<std::size_t>(Size())) return false;
  Leave();
  position_ = static_cast<std::int64_t>(bookmark.row);
  return true;
}

std::wstring Recordset::FieldName(int index) const {
  return index >= 0 && index < FieldCount() ? names_[index] : std::wstring();
}

std::optional<std::size_t> Recordset::FieldIndex(std::wstring_view name) const {
  for (std::size_t c = 0; c < names_.size(); ++c) {
    // When two columns share a name, the first one is found.
    if (SameColumnName(names_[c], name)) return c;
  }
  return std::nullopt;
}

std::optional<Value> Recordset::Field(int index) const {
  if (index < 0 || index >= FieldCount()) return std::nullopt;
  // While a change is pending its values are shown, assigned or not, in place of the stored row.
  if (pending_ != Pending::None) return edited_[index];
  const std::vector<Value>* row = CurrentRow();
  if (!row) return std::nullopt;
  return (*row)[index];
}

std::optional<Value> Recordset::Field(std::wstring_view name) const {
  const auto index = FieldIndex(name);
  if (!index) return std::nullopt;
  return Field(static_cast<int>(*index));
}

bool Recordset::CanWrite() const { return open_ && !table_.empty() && lock_ != LockType::ReadOnly; }

// Needs no current row, so it works on an empty recordset and at either end. A change already
// pending is replaced.
bool Recordset::AddNew() {
  if (!CanWrite()) return false;
  pending_ = Pending::Adding;
  edited_.assign(names_.size(), Value());
  assigned_.assign(names_.size(), false);
  return true;
}

bool Recordset::SetField(std::wstring_view name, Value value) {
  const auto index = FieldIndex(name);
  if (!CanWrite() || !index) return false;
  if (pending_ == Pending::None) {
    const std::vector<Value>* row = CurrentRow();
    if (!row) return false;
    pending_ = Pending::Editing;
    // The first assignment copies the whole row, so the other fields still read correctly while
    // the edit is pending.
    edited_ = *row;
    assigned_.assign(names_.size(), false);
  }
  edited_[*index] = std::move(value);
  assigned_[*index] = true;
  return true;
}

bool Recordset::Update() {
  if (!CanWrite()) return false;
  if (pending_ == Pending::None) return HasCurrentRow();
  std::wstring columns;
  std::wstring values;
  std::wstring assignments;
  std::vector<Value> params;
  for (std::size_t c = 0; c < names_.size(); ++c) {
    // Only assigned columns are written: an insert leaves the others to the table's defaults, and
    // an update does not overwrite what was changed in them since the row was read.
    if (!assigned_[c]) continue;
    const std::wstring separator = params.empty() ? L"" : L", ";
    columns += separator + QuoteName(names_[c]);
    values += separator + L"?";
    assignments += separator + QuoteName(names_[c]) + L" = ?";
    params.push_back(edited_[c]);
  }
  std::wstring text;
  if (pending_ == Pending::Adding) {
    // SQLite takes no empty column list, so a new row without assigned fields needs this form.
    text = params.empty() ? L"insert into " + table_ + L" default values"
                          : L"insert into " + table_ + L" (" + columns + L") values (" + values + L")";
  } else {
    if (params.empty()) {
      DropPending();
      return true;
    }
    text = L"update " + table_ + L" set " + assignments + L" where rowid = ?";
    // The rowid is bound last to match the final placeholder: assigning b and c gives set "b" = ?,
    // "c" = ? where rowid = ?, with three parameters.
    params.push_back(rowids_[position_]);
  }
  Sql write{text};
  for (auto& param : params) write.Bind(std::move(param));
  // On failure the pending change is kept, so the caller can still read the values or call Update
  // again.
  if (!connection_->Execute(write)) return false;
  const bool adding = pending_ == Pending::Adding;
  // A row deleted since the open is not written, and saying so beats reporting a save that did not happen.
  if (!adding && sqlite3_changes(connection_->Handle()) == 0) return false;
  const std::int64_t rowid = adding ? sqlite3_last_insert_rowid(connection_->Handle()) : rowids_[position_];
  // Reading the row back gives the id and defaults the table filled in; the assigned values stand in if not.
  std::vector<Value> row = ReadRow(rowid).value_or(edited_);
  // Must come before visited_ is filled below, since it clears that cache along with the pending
  // change.
  Leave();
  if (adding) {
    // A new row is placed last and made current, whatever the query's order or condition.
    rowids_.push_back(rowid);
    // In a snapshot rows_ and rowids_ must stay the same length, as position_ indexes both; the
    // empty row is filled below.
    if (!keyset_) rows_.push_back(std::vector<Value>());
    position_ = Size() - 1;
  }
  if (keyset_) {
    visited_ = std::move(row);
    visitedRead_ = true;
  } else {
    rows_[position_] = std::move(row);
  }
  return true;
}

std::optional<std::vector<Value>> Recordset::ReadRow(std::int64_t rowid) const {
  const std::wstring sql = L"select * from " + table_ + L" where rowid = ?";
  Statement statement = Prepare(connection_->Handle(), sql, {Value(rowid)});
  // A statement that could not be prepared counts as an error, so it is reported and not taken for
  // a deleted row.
  const int rc = statement ? sqlite3_step(statement.get()) : SQLITE_ERROR;
  if (rc != SQLITE_ROW) {
    // A row deleted since the open is no failure: it shows no fields.
    if (rc != SQLITE_DONE) connection_->ReadFailed(sql);
    return std::nullopt;
  }
  // If the table's column count has changed since the open, the values would no longer line up
  // with names_.
  if (sqlite3_column_count(statement.get()) != FieldCount()) return std::nullopt;
  std::vector<Value> row;
  for (int c = 0; c < FieldCount(); ++c) row.push_back(ColumnValue(statement.get(), c));
  return row;
}

}  // namespace db
