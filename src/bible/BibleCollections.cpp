/*
 * Reads and changes the user's collections and the verse rows that belong to them. A verse row
 * holds just the collection id and the book, chapter and verse numbers, so book names and text are
 * looked up each time a collection is listed. All and Add work through the shared recordset and
 * close it before and after use, while renaming, removing and adding verses run as statements on
 * the connection.
 */
#include "bible/BibleCollections.h"

#include <map>

#include "bible/BibleData.h"

namespace bible {

std::vector<Collection> BibleCollections::All() {
  std::vector<Collection> collections;
  rs_.Close();
  if (rs_.Open(db::Sql(L"select * from biblecol order by rowid"), &connection_, db::CursorType::Static,
               db::LockType::ReadOnly)) {
    for (; !rs_.Eof(); rs_.MoveNext())
      collections.push_back({rs_.Field(L"BibleCollectionID").value_or(db::Value()).Int(),
                             FieldText(rs_, L"BibleCollection")});
  }
  rs_.Close();
  return collections;
}

std::optional<std::int64_t> BibleCollections::Add(std::wstring_view name) {
  rs_.Close();
  std::optional<std::int64_t> id;
  // The condition "where 0" matches no row, so this opens an empty set that serves only to add
  // one. If any step of the chain fails, the rest is skipped and the id stays unset.
  if (rs_.Open(db::Sql(L"select * from biblecol where 0"), &connection_, db::CursorType::Dynamic,
               db::LockType::Optimistic) &&
      rs_.AddNew() && rs_.SetField(L"BibleCollection", db::Value(name)) && rs_.Update()) {
    if (auto value = rs_.Field(L"BibleCollectionID")) id = value->Int();
  }
  rs_.Close();
  return id;
}

bool BibleCollections::Rename(std::int64_t id, std::wstring_view name) {
  return connection_.Execute(db::Query(L"update biblecol set BibleCollection = ? where BibleCollectionID = ?",
                                       std::wstring(name), id));
}

bool BibleCollections::Remove(std::int64_t id) {
  // A collection gone without its verses would leave them behind for good, unseen.
  return connection_.ExecuteAsOne([&] {
    // The second delete is skipped when the first fails, and the result tells ExecuteAsOne whether
    // both succeeded.
    return connection_.Execute(db::Query(L"delete from biblecol where BibleCollectionID = ?", id)) &&
           connection_.Execute(db::Query(L"delete from biblecol2 where BibleCollectionID = ?", id));
  });
}

std::vector<CollectionMember> BibleCollections::Members(std::int64_t id, std::optional<std::wstring_view> column) {
  std::vector<CollectionMember> members;
  // A recordset of its own, because BibleData uses rs_ for its lookups while this one is still
  // being walked.
  db::Recordset rows;
  // The rowid comes back as MemberRow; RemoveVerse takes it, which tells apart two rows holding
  // the same verse.
  if (!rows.Open(db::Query(L"select rowid as MemberRow, * from biblecol2 where BibleCollectionID = ? order by rowid", id),
                 &connection_, db::CursorType::Static, db::LockType::ReadOnly))
    return members;
  BibleData data(connection_, rs_);
  std::map<std::wstring, std::wstring> shortNames;
  // The books are read once into a map, which spares a book query per verse.
  for (const BookRow& book : data.Books()) shortNames.emplace(book.number, book.shortName);
  for (; !rows.Eof(); rows.MoveNext()) {
    CollectionMember member;
    member.rowid = rows.Field(L"MemberRow").value_or(db::Value()).Int();
    member.bookNumber = FieldText(rows, L"booknum");
    auto shortName = shortNames.find(member.bookNumber);
    member.row.book = shortName == shortNames.end() ? std::wstring() : shortName->second;
    member.row.chapter = FieldText(rows, L"ChapterNum");
    member.row.verse = FieldText(rows, L"verseNum");
    if (column) {
      auto verse = data.OneVerse(member.bookNumber, member.row.book, member.row.chapter, member.row.verse, column);
      if (!verse.empty()) member.row.text = verse.front().text;
    }
    members.push_back(std::move(member));
  }
  return members;
}

bool BibleCollections::AddVerse(std::int64_t id, std::wstring_view bookNumber, std::wstring_view chapter,
                                std::wstring_view verse) {
  // The values are bound by position, so their order must match the column list.
  return connection_.Execute(
      db::Sql(L"insert into biblecol2 (BibleCollectionID, booknum, ChapterNum, verseNum) values (?, ?, ?, ?)")
          .Bind(id)
          .Bind(NumberValue(bookNumber))
          .Bind(NumberValue(chapter))
          .Bind(NumberValue(verse)));
}

bool BibleCollections::RemoveVerse(std::int64_t rowid) {
  return connection_.Execute(db::Query(L"delete from biblecol2 where rowid = ?", rowid));
}

}  // namespace bible
