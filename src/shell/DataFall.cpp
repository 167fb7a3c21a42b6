/*
 * Closes and reopens the page index and commentary recordsets on the shared text database
 * connection.
 */
#include "shell/DataFall.h"

#include "db/TextDatabase.h"
#include "quran/QuranQueries.h"

namespace shell {
namespace {

bool Reopen(db::Recordset& recordset, const db::Sql& sql, db::CursorType cursor) {
  // Opening an open recordset closes it first.
  return recordset.Open(sql, &db::TextDatabaseConnection(), cursor, db::LockType::Pessimistic);
}

}  // namespace

bool Data_fall() {
  const bool pages = Reopen(db::QuranPageRecordset(), quran::PageIndexQuery(), db::CursorType::Static);
  // Each open has its own statement, so a failed page index does not keep the commentary from
  // being reopened.
  const bool commentary = Reopen(db::BibleCommentaryRecordset(), db::Sql(L"Select * FROM kormel order by id"),
                                 db::CursorType::Keyset);
  return pages && commentary;
}

}  // namespace shell
