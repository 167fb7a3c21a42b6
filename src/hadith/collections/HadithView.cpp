/*
 * Fills a HadithView from the database in two ways: by a tree node's key, or from the current row
 * of a graded table. ReadSourceHadith runs up to four queries in turn on the caller's one
 * recordset, so each successful opening replaces the rows of the one before. Graded reading is
 * split: OpenGradedCollection opens the table, then ReadGradedRow reads whichever row the caller
 * has moved to.
 */
#include "hadith/collections/HadithView.h"

#include "hadith/collections/HadithTreeNodes.h"

namespace hadith {
namespace {

std::wstring FieldText(const db::Recordset& recordset, const wchar_t* name) {
  auto value = recordset.Field(name);
  return value ? value->Text() : std::wstring();
}

bool Open(db::Recordset& recordset, db::Connection& connection, db::Sql sql) {
  return recordset.Open(sql, &connection, db::CursorType::Keyset, db::LockType::ReadOnly);
}

db::Sql FromTable(const wchar_t* table, const wchar_t* condition) {
  // Table and condition become part of the SQL itself, so pass only fixed names here; values go in
  // through Bind at the "?".
  return db::Sql(std::wstring(L"SELECT * From ") + table + L" WHERE " + condition);
}

// The number after a hadith node's prefix; a key that holds anything else names no hadith.
std::optional<std::int64_t> HadithId(std::wstring_view key) {
  // The prefix plus at most 18 digits: the largest id, 999999999999999999, still fits 64 bits, so
  // the loop below cannot overflow.
  if (key.size() < 2 || key.size() > 19 || key[0] != kHadithKeyPrefix) return std::nullopt;
  std::int64_t id = 0;
  for (wchar_t c : key.substr(1)) {
    if (c < L'0' || c > L'9') return std::nullopt;
    id = id * 10 + (c - L'0');
  }
  return id;
}

}  // namespace

HadithView ReadSourceHadith(const SourceCollection& collection, std::wstring_view nodeKey, db::Recordset& recordset,
                            db::Connection& connection) {
  HadithView view;
  auto id = HadithId(nodeKey);
  // The order matters: id is tested before it is dereferenced, and Eof is asked only of a
  // recordset that opened.
  if (!id || !Open(recordset, connection, FromTable(collection.hadithTable, L"id = ?").Bind(*id)) ||
      recordset.Eof())
    return view;
  auto text = recordset.Field(L"taraf");
  if (!text || text->IsNull()) return view;
  view.text = text->Text();
  view.commentaryTitle = collection.commentaryTitle;
  view.source = collection.sourceCaption;
  view.chapter = FieldText(recordset, L"TNamed");
  view.grade = collection.gradeText;
  view.grader = collection.graderText;
  view.number = FieldText(recordset, L"id");
  // Taken while the hadith row is still current; the queries below move the recordset to other
  // tables.
  auto kitab = recordset.Field(L"nu");

  if (kitab && !kitab->IsNull() &&
      Open(recordset, connection, FromTable(collection.kitabTable, L"nu = ?").Bind(kitab->Int())))
    view.kitab = FieldText(recordset, L"gtext");
  // The collection's fixed grade set above stays when there is no grading table or its query fails
  // to open.
  if (collection.gradingTable &&
      Open(recordset, connection, FromTable(collection.gradingTable, L"instr(nass, ?) > 0").Bind(view.text)))
    view.grade = FieldText(recordset, L"tak");
  if (collection.commentaryTable &&
      Open(recordset, connection, FromTable(collection.commentaryTable, L"id = ?").Bind(*id)))
    view.commentary = FieldText(recordset, L"charh");
  return view;
}

bool OpenGradedCollection(const GradedCollection& collection, db::Recordset& recordset, db::Connection& connection) {
  return Open(recordset, connection, db::Sql(std::wstring(L"SELECT * From ") + collection.table));
}

std::optional<HadithView> ReadGradedRow(const GradedCollection& collection, const db::Recordset& recordset) {
  // Paging can run past either end, so both ends are tested before a column is read.
  if (!recordset.IsOpen() || recordset.Eof() || recordset.Bof()) return std::nullopt;
  HadithView view;
  view.text = FieldText(recordset, L"NASS");
  view.source = collection.title;
  view.grade = FieldText(recordset, L"tak");
  view.grader = collection.graderText;
  view.number = FieldText(recordset, L"id");
  return view;
}

}  // namespace hadith
