// The whole-entry search: the folded index finds the pages the folded reading of every page finds, in the same
// order; the query entries find the rows the table's own "like" finds.
#include "library/LibrarySearch.h"

#include <sqlite3.h>

#include "LibraryFixture.h"
#include "db/Statement.h"
#include "library/ReplaceString.h"

namespace library {
namespace {

// Runs on the shared fixture opened read-only, so no test here may change the database.
class LibrarySearchTest : public testing::LibraryFixture {
 protected:
  void SetUp() override { Open(false); }

  // A failed search and one without hits both give an empty list here, so the tests assert the
  // optional itself as well.
  std::vector<std::int64_t> Ids(const std::optional<std::vector<SearchHit>>& hits) {
    std::vector<std::int64_t> ids;
    if (hits)
      for (const auto& hit : *hits) ids.push_back(hit.id);
    return ids;
  }

  // Gives the expected ids by running a query directly, past the search code. The id must be the
  // first column selected, and values are bound in the order of their question marks.
  std::vector<std::int64_t> LikeIds(const std::wstring& sql, const std::vector<db::Value>& params) {
    db::Statement statement = db::Prepare(connection.Handle(), sql, params);
    std::vector<std::int64_t> ids;
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(statement.get(), 0));
    return ids;
  }
};

// ScanPages is the reference and IndexedPages must return the same ids in the same order. The hits
// flag states whether the word occurs at all, so two searches that both wrongly find nothing do
// not pass.
TEST_F(LibrarySearchTest, FoldedIndexFindsWhatTheScanFinds) {
  struct Word {
    const wchar_t* word;
    bool hits;
  } const words[] = {
      {L"احمد", true},          // hamza folded away
      {L"مدرسة", true},         // heh and teh marbuta
      {L"مستشفي", true},        // alef maksura
      {L"سئل", true},           // marks
      {L"علامة", true},         // "~" dropped
      {L"الصفحه 1", true},      // a word on few pages
      {L"من", true},            // two letters
      {L"Tovimo", true},
      {L"tovimo", false},       // Latin letters keep their case
      {L"50%", true},           // "%" is a plain character here
      {L"و'قول'", true},        // apostrophe
      {L"كلمة غير موجودة", false},
  };
  for (const wchar_t* table : {L"book22", L"book33", L"mnhag1", L"ftawa2", L"book77", L"book88", L"book99"}) {
    for (const auto& w : words) {
      auto scanned = ScanPages(connection, table, w.word);
      auto indexed = IndexedPages(connection, table, w.word);
      ASSERT_TRUE(scanned && indexed) << table;
      EXPECT_EQ(Ids(indexed), Ids(scanned)) << table << " " << w.word;
      EXPECT_EQ(!scanned->empty(), w.hits) << table << " " << w.word;
    }
  }
}

// The index can only agree with the scan if each stored "norm" equals ReplaceString of its page. A
// change to the folding rules therefore needs the _norm tables rebuilt.
TEST_F(LibrarySearchTest, EveryFoldedPageIsTheFoldingOfItsPage) {
  for (const wchar_t* table : {L"book22", L"book33", L"mnhag1", L"ftawa2", L"book77", L"book88", L"book99"}) {
    db::Statement statement = db::Prepare(
        connection.Handle(), L"SELECT p.NASS, n.norm FROM " + std::wstring(table) + L" p JOIN " + table +
                                 L"_norm n ON n.id = p.id", {});
    ASSERT_TRUE(statement);
    int rows = 0;
    for (; sqlite3_step(statement.get()) == SQLITE_ROW; ++rows)
      EXPECT_EQ(ReplaceString(db::ColumnValue(statement.get(), 0).Text()), db::ColumnValue(statement.get(), 1).Text());
    // Without this check an empty join would pass, since the loop would have compared nothing.
    EXPECT_GT(rows, 0) << table;
  }
}

TEST_F(LibrarySearchTest, QueryEntriesFindWhatLikeFinds) {
  auto entries = Catalogue();
  const wchar_t* words[] = {L"الصفحة 1", L"%ص_حة%", L"_", L"'", L"100%", L"كتب", L"عرب", L"مقالة", L"غير موجود"};
  for (const auto& entry : entries) {
    // Entries not searched by query are left out because their search folds letters, which a plain
    // "like" does not.
    if (!entry.searchedByQuery) continue;
    for (const wchar_t* word : words) {
      std::vector<std::int64_t> expected;
      std::wstring w = word;
      if (entry.kind == EntryKind::Articles) {
        expected = LikeIds(L"SELECT id FROM TB2 WHERE DataDis LIKE ? ORDER BY rowid", {db::Value(L"%" + w + L"%")});
      } else if (entry.kind == EntryKind::Dictionary) {
        // A dictionary word must stand between two spaces or be the whole entry. For "عرب" the
        // patterns are "% عرب %" and "عرب", so a longer word containing it does not count.
        expected = LikeIds(L"SELECT id FROM book100 WHERE NASS LIKE ? OR NASS LIKE ? ORDER BY rowid",
                           {db::Value(L"% " + w + L" %"), db::Value(w)});
      } else {
        expected = LikeIds(L"SELECT id FROM " + std::wstring(entry.pageTable) + L" WHERE NASS LIKE ? ORDER BY rowid",
                           {db::Value(L"%" + w + L"%")});
      }
      // The word is passed without the added "%" signs: SearchEntry has to put them on by itself
      // and still honour wildcards the word contains.
      auto found = SearchEntry(connection, entry, word);
      ASSERT_TRUE(found) << entry.number << " " << word;
      EXPECT_EQ(Ids(found), expected) << entry.number << " " << word;
    }
  }
}

TEST_F(LibrarySearchTest, HitLinesAreTitlesOrPageIds) {
  auto articles = SearchEntry(connection, Catalogue()[0], L"نص تجريبي");
  ASSERT_TRUE(articles);
  ASSERT_FALSE(articles->empty());
  // For articles the line shown is the title, although the word was looked for in the text.
  EXPECT_EQ(articles->front().line, L"مقالة تجريبية أولى");
  auto dictionary = SearchEntry(connection, Catalogue()[10], L"عرب");
  ASSERT_TRUE(dictionary);
  // Entry 6 has no spaces around the word, so only the second pattern, the word alone, can find
  // it.
  EXPECT_EQ(Ids(dictionary), std::vector<std::int64_t>{6}) << "the entry that is the word alone";
  // The word is typed with a final heh. Folding makes it equal to the teh marbuta spelling, and
  // the line shown is the page's id.
  auto pages = SearchEntry(connection, Catalogue()[2], L"الصفحه 1");
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->front().line, std::to_wstring(pages->front().id));
}

}  // namespace
}  // namespace library
