/*
 * Supplies the query that lists the commentary in id order and finds where a chapter's first entry
 * stands in that order. The two must keep the same ordering, or the position would point at
 * another entry.
 */
#include "bible/BibleCommentary.h"

#include "bible/BibleData.h"

namespace bible {

db::Sql CommentaryEntriesQuery() { return db::Sql(L"Select * FROM kormel order by id"); }

// Counts the entries with a smaller id and adds one: with ids 3, 5 and 9 and the chapter starting
// at 9, the position is 3. A chapter without entries yields no row, hence none. The recordset
// passed in is closed, so its open rows are lost.
std::optional<std::int64_t> ChapterEntryPosition(db::Connection& connection, db::Recordset& rs,
                                                 std::wstring_view bookNumber, std::wstring_view chapter) {
  rs.Close();
  std::optional<std::int64_t> position;
  if (rs.Open(db::Sql(L"select (select count(*) from kormel where id < first.id) + 1 as Position from "
                      L"(select id from kormel where booknum = ? and ChapterNum = ? order by id limit 1) first")
                  .Bind(NumberValue(bookNumber))
                  .Bind(NumberValue(chapter)),
              &connection, db::CursorType::Static, db::LockType::ReadOnly) &&
      !rs.Eof())
    position = rs.Field(L"Position").value_or(db::Value()).Int();
  rs.Close();
  return position;
}

}  // namespace bible
