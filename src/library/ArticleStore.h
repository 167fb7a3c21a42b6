#pragma once
// The doubts-and-replies topics (TB1) and articles (TB2) as the article editor changes them: every change
// names its row by id, and a change that touches two rows or two tables happens whole or not at all.
// A topic's gid always equals its id; articles name their topic by that gid.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/Connection.h"

namespace library {

struct Topic {
  std::int64_t id = 0, gid = 0;
  std::wstring title;
};

struct Article {
  std::int64_t id = 0, gid = 0;
  std::wstring title;
  std::wstring text;  // empty for a Null text
};

class ArticleStore {
 public:
  explicit ArticleStore(db::Connection& connection) : connection_(connection) {}

  // In table order; nothing when the table cannot be read.
  std::optional<std::vector<Topic>> Topics();
  std::optional<std::vector<Article>> Articles(std::int64_t gid);
  std::optional<std::vector<Article>> AllArticles();
  std::optional<Article> ArticleById(std::int64_t id);

  // Each is false when nothing was stored; then nothing is stored in part either.
  bool AddTopic(const std::wstring& title);
  bool RenameTopic(std::int64_t id, const std::wstring& title);
  // The topic and every article under it.
  bool DeleteTopic(std::int64_t id);
  bool AddArticle(std::int64_t gid, const std::wstring& title, const std::wstring& text);
  bool EditArticle(std::int64_t id, std::int64_t gid, const std::wstring& title, const std::wstring& text);
  bool DeleteArticle(std::int64_t id);
  // Why the last change was refused (db::Connection::Error).
  const db::DatabaseError& Error() const { return connection_.Error(); }

 private:
  // Runs the statements in one transaction; each must change at least one row.
  bool Change(const std::vector<db::Sql>& statements);

  db::Connection& connection_;
};

}  // namespace library
