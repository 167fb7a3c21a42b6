/*
 * Reads and changes topics in TB1 and articles in TB2 through the caller's connection. The reads
 * pass through Rows, which turns a failed query into nothing, so an empty result and an unreadable
 * table stay distinct there. The changes run inside ExecuteAsOne, mostly by way of Change, and
 * count as done only when SQLite reports a changed row, so an id that matches no row is a failure.
 */
#include "library/ArticleStore.h"

#include <sqlite3.h>

#include "db/RowReader.h"

namespace library {
namespace {

// The rows of a query of the program's own text, each as its values.
std::optional<std::vector<std::vector<db::Value>>> Rows(db::Connection& connection, const db::Sql& sql) {
  db::RowReader reader(connection, sql);
  std::vector<std::vector<db::Value>> rows;
  while (reader.Next()) {
    std::vector<db::Value> row;
    for (int i = 0; i < reader.Columns(); ++i) row.push_back(reader.Field(i));
    rows.push_back(std::move(row));
  }
  // Next ends the loop both after the last row and on a failure; Done tells the two apart, and
  // rows read before a failure are dropped rather than passed off as the whole result.
  if (!reader.Done()) return std::nullopt;
  return rows;
}

// The places follow the column order id, gid, tname, DataDis that the article queries share; a
// change to that order must be made here too.
Article ArticleOf(const std::vector<db::Value>& row) { return {row[0].Int(), row[1].Int(), row[2].Text(), row[3].Text()}; }

}  // namespace

std::optional<std::vector<Topic>> ArticleStore::Topics() {
  auto rows = Rows(connection_, db::Sql(L"SELECT id, gid, gtext FROM TB1 ORDER BY rowid"));
  if (!rows) return std::nullopt;
  std::vector<Topic> topics;
  for (const auto& row : *rows) topics.push_back({row[0].Int(), row[1].Int(), row[2].Text()});
  return topics;
}

std::optional<std::vector<Article>> ArticleStore::Articles(std::int64_t gid) {
  auto rows = Rows(connection_, db::Query(L"SELECT id, gid, tname, DataDis FROM TB2 WHERE gid = ? ORDER BY rowid", gid));
  if (!rows) return std::nullopt;
  std::vector<Article> articles;
  for (const auto& row : *rows) articles.push_back(ArticleOf(row));
  return articles;
}

std::optional<std::vector<Article>> ArticleStore::AllArticles() {
  auto rows = Rows(connection_, db::Sql(L"SELECT id, gid, tname, DataDis FROM TB2 ORDER BY rowid"));
  if (!rows) return std::nullopt;
  std::vector<Article> articles;
  for (const auto& row : *rows) articles.push_back(ArticleOf(row));
  return articles;
}

std::optional<Article> ArticleStore::ArticleById(std::int64_t id) {
  auto rows = Rows(connection_, db::Query(L"SELECT id, gid, tname, DataDis FROM TB2 WHERE id = ?", id));
  if (!rows || rows->empty()) return std::nullopt;
  return ArticleOf(rows->front());
}

bool ArticleStore::Change(const std::vector<db::Sql>& statements) {
  return connection_.ExecuteAsOne([&] {
    // sqlite3_changes counts the rows of the latest statement only, so it is asked after each one;
    // the first statement that fails or touches no row ends the run.
    for (const auto& sql : statements)
      if (!connection_.Execute(sql) || sqlite3_changes(connection_.Handle()) == 0) return false;
    return true;
  });
}

bool ArticleStore::AddTopic(const std::wstring& title) {
  // The new row's id is known only after the insert, so a second statement fills gid;
  // last_insert_rowid belongs to the connection, so no other insert may come between the two.
  return Change({db::Query(L"INSERT INTO TB1 (gtext) VALUES (?)", title),
                 db::Sql(L"UPDATE TB1 SET gid = id WHERE id = last_insert_rowid()")});
}

bool ArticleStore::RenameTopic(std::int64_t id, const std::wstring& title) {
  return Change({db::Query(L"UPDATE TB1 SET gtext = ?, gid = id WHERE id = ?", title, id)});
}

bool ArticleStore::DeleteTopic(std::int64_t id) {
  // A topic without articles deletes no article row: only the topic's own delete must change a row.
  return connection_.ExecuteAsOne([&] {
    // The articles go first because the subquery needs the topic's row to find their gid.
    return connection_.Execute(db::Query(L"DELETE FROM TB2 WHERE gid = (SELECT gid FROM TB1 WHERE id = ?)", id)) &&
           connection_.Execute(db::Query(L"DELETE FROM TB1 WHERE id = ?", id)) &&
           sqlite3_changes(connection_.Handle()) == 1;
  });
}

bool ArticleStore::AddArticle(std::int64_t gid, const std::wstring& title, const std::wstring& text) {
  return Change({db::Query(L"INSERT INTO TB2 (tname, gid, DataDis) VALUES (?, ?, ?)", title, gid, text)});
}

bool ArticleStore::EditArticle(std::int64_t id, std::int64_t gid, const std::wstring& title,
                               const std::wstring& text) {
  return Change({db::Query(L"UPDATE TB2 SET tname = ?, gid = ?, DataDis = ? WHERE id = ?", title, gid, text, id)});
}

bool ArticleStore::DeleteArticle(std::int64_t id) { return Change({db::Query(L"DELETE FROM TB2 WHERE id = ?", id)}); }

}  // namespace library
