/*
 * Reopens two recordsets on the connection of the database passed in; the fresh open is what puts
 * each back at its start.
 */
#include "shell/ResetPagingCursors.h"

#include "db/TextDatabase.h"
#include "quran/QuranQueries.h"

namespace shell {
namespace {

bool Reopen(db::Recordset& recordset, db::Connection& connection, const db::Sql& sql, db::CursorType cursor) {
  // Opening an open recordset closes it first.
  return recordset.Open(sql, &connection, cursor, db::LockType::Pessimistic);
}

}  // namespace

bool ResetPagingCursors(db::TextDatabase& database) {
  // Both results are stored before they are combined, since joining the calls with && would skip
  // the commentary after a failure of the pages.
  const bool pages =
      Reopen(database.quran.pages, database.connection(), quran::PageIndexQuery(), db::CursorType::Static);
  const bool commentary = Reopen(database.bible.commentary, database.connection(),
                                 db::Sql(L"Select * FROM kormel order by id"), db::CursorType::Keyset);
  return pages && commentary;
}

}  // namespace shell
